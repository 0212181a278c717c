#pragma once

#include "runtime/world/instance.h"

namespace corvantis {

// Called in every step, it eases the instance back to where it started.
inline void glide_home(Instance& instance) {
    instance.position = lerp(instance.position, instance.start_position, 0.1);
}

}  // namespace corvantis
