/*
 * Plays an unfinished race by holding down the pedal whose direction is positive, in one press a
 * turn.
 */
#include "minigames/loading_race_parade/race/obj_pedal.h"
#include "minigames/loading_race_parade/race/obj_race_controller.h"
#include "playtest/players/players.h"
#include "runtime/world/queries.h"

namespace corvantis {

void play_race(Child& child) {
    const auto race = first<obj_race_controller>();
    if (!race || race->finished_game || !child.take_turn()) return;

    const auto pedal = first<obj_pedal>([](const obj_pedal& each) { return each.direction() > 0; });
    child.game.finger_down(pedal->box().centre());
    child.game.step();
    // The press ends early once the pedal is gone or no longer held, and after ten seconds at the
    // latest.
    for (int frame = 0; frame < seconds(10) && pedal && pedal->md; ++frame) child.game.step();
    child.game.finger_up();
}

}  // namespace corvantis
