#pragma once

#include <vector>

namespace corvantis {

class obj_race_controller;

// Puts every coin, booster and obstacle of the race into the road's slots, and gives the size of each coin group.
std::vector<int> place_road_items(obj_race_controller& race);

}  // namespace corvantis
