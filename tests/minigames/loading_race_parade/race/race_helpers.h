#pragma once

#include "harness/test_game.h"
#include "minigames/loading_race_parade/race/obj_car.h"
#include "minigames/loading_race_parade/race/obj_pedal.h"
#include "minigames/loading_race_parade/race/obj_race_controller.h"

namespace corvantis {

inline obj_race_controller& race() { return *first<obj_race_controller>(); }

inline obj_pedal& pedal(obj_pedal::Role role) {
    return *first<obj_pedal>([role](const obj_pedal& each) { return each.napravlenie == role; });
}

inline void hold(TestGame& game, obj_pedal::Role role, int finger = 0) {
    game.finger_down(pedal(role).box().centre(), finger);
    game.step();
}

}  // namespace corvantis
