/*
 * Reads the world's current room number as a Room name.
 */
#include "shell/kit/state/room.h"

#include "runtime/world/world.h"

namespace corvantis {

Room room() { return static_cast<Room>(world().room()); }

}  // namespace corvantis
