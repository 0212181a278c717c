#pragma once

#include <vector>

#include "runtime/world/room_definition.h"

namespace corvantis {

// Every room of the game, with what stands in it.
std::vector<RoomDefinition> room_table();

}  // namespace corvantis
