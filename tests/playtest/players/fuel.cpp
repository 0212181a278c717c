/*
 * Drags the matching pistol away from its home by the grip, then taps the handle each time it is
 * ready.
 */
#include "minigames/assembly_fuel/fuel/obj_fuel_pistol.h"
#include "minigames/assembly_fuel/fuel/obj_tapper.h"
#include "playtest/players/players.h"
#include "runtime/world/queries.h"
#include "shell/screens/hints/hint.h"

namespace corvantis {

Vec2 grip_of(const obj_fuel_pistol& pistol) {
    const auto cap = pistol.skeleton().bone("heart", pistol);
    return cap ? cap->position : pistol.position;
}

void play_fuel_station(Child& child) {
    const auto pistol = first<obj_fuel_pistol>(&obj_fuel_pistol::matches);
    const auto handle = first<obj_tapper>();
    if (!pistol || exists<Hint>()) return;

    if (handle->ready()) {
        if (child.take_turn()) child.game.tap(handle->box().centre());
    } else if (handle->taps_made() == 0 && pistol->at_home() && child.take_turn()) {
        const Vec2 grip = grip_of(*pistol);
        // Moves the grip by the way from position to bak_pos: held 30 to the right of position, it
        // ends 30 to the right of bak_pos.
        child.game.drag(grip, grip + pistol->bak_pos - pistol->position);
    }
}

}  // namespace corvantis
