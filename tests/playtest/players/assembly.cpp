/*
 * Drags the first loose part to its slot, one part for each call.
 */
#include "minigames/assembly_fuel/assembly/obj_puzle_el.h"
#include "minigames/assembly_fuel/assembly/obj_puzle_part.h"
#include "playtest/players/players.h"
#include "runtime/world/queries.h"

namespace corvantis {

void play_assembly(Child& child) {
    const auto piece = first<obj_puzle_part>(&obj_puzle_part::loose);
    // The turn is asked for last, as asking spends an idle child's hint.
    if (!piece || piece->on_path() || exists<obj_help_drag>() || !child.take_turn()) return;

    child.game.drag(piece->position, piece->slot()->position);
}

}  // namespace corvantis
