#pragma once

#include "runtime/base/numbers.h"

namespace corvantis {

// What the car wash and the service, which share a room, do alike.

inline constexpr int wash_room_banner_delay = seconds(3);

// Reports the time spent and brings the stage-complete screen.
void complete_wash_room_stage();

}  // namespace corvantis
