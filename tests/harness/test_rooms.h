#pragma once

#include "shell/kit/state/room.h"

namespace corvantis {

// Everything that the renderer can do, on one screen: for looking at a new machine or a new driver.
inline constexpr auto rm_test_card = static_cast<Room>(100);

// A thousand moving sprites of one picture, for the benchmark.
inline constexpr auto rm_swarm = static_cast<Room>(101);

void add_test_rooms();

}  // namespace corvantis
