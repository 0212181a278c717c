/*
 * Taps the middle of the room when the scene waits for it.
 */
#include "minigames/action_wash_service/action/obj_action_controll.h"
#include "minigames/action_wash_service/action/obj_stage_anim.h"
#include "playtest/players/players.h"
#include "runtime/world/queries.h"

namespace corvantis {

void play_field_scene(Child& child) {
    const auto leader = first<obj_stage_anim>();
    // A turn is spent only when a tap is due.
    if (leader && leader->waiting() && !first<obj_action_controll>()->active && child.take_turn()) {
        child.game.tap(room_centre());
    }
}

}  // namespace corvantis
