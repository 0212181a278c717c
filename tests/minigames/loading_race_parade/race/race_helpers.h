/*
 * Gives race tests the list of stages with a race and short ways to reach the controller and press
 * a pedal.
 */
#pragma once

#include <utility>

#include "harness/test_game.h"
#include "minigames/loading_race_parade/race/obj_car.h"
#include "minigames/loading_race_parade/race/obj_pedal.h"
#include "minigames/loading_race_parade/race/obj_race_controller.h"

namespace corvantis {

// Every stage of the game that has a race, as house and stage.
constexpr std::pair<int, int> races[] = {{0, 1}, {0, 4},  {0, 8},  {0, 11}, {0, 12}, {1, 1}, {1, 6}, {2, 2},  {2, 5},
                                         {2, 9}, {2, 11}, {2, 12}, {3, 3},  {3, 6},  {4, 5}, {4, 8}, {4, 10}, {4, 11}};

// The controller has to exist already, so call this only inside the race room.
inline obj_race_controller& race() { return *first<obj_race_controller>(); }

inline obj_pedal& pedal(obj_pedal::Role role) {
    return *first<obj_pedal>([role](const obj_pedal& each) { return each.napravlenie == role; });
}

// The finger stays down, so holding a second pedal needs another finger number.
inline void hold(TestGame& game, obj_pedal::Role role, int finger = 0) {
    game.finger_down(pedal(role).box().centre(), finger);
    game.step();
}

}  // namespace corvantis
