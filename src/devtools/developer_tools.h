#pragma once

#include <vector>

#include "runtime/world/room_definition.h"

// Everything here is for the desktop platform only.
namespace corvantis {

// The rooms that only a developer enters.
std::vector<RoomDefinition> developer_rooms();

// Adds the buttons and editors that belong to the room that has just been built.
void place_developer_tools();

// Whether the race room should hold the road editor in place of a race.
bool road_editor_wanted();

}  // namespace corvantis
