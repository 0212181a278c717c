#pragma once

#include "runtime/world/queries.h"
#include "runtime/world/world.h"

namespace corvantis {

// At depth -1, unless the object's own creation sets another.
template <class T, class... Arguments>
Ref<T> instance_create(double x, double y, Arguments&&... arguments) {
    return create<T>({x, y}, std::forward<Arguments>(arguments)...);
}

// Called in every step, it eases the instance back to where it was created, a tenth of the way at a time. Inside an
// instance's own code, where its field of that name hides it, it is called as corvantis::start_position(*this).
inline void start_position(Instance& instance) {
    instance.position = lerp(instance.position, instance.start_position, 0.1);
}

// Whether an instance of any of the objects is there. None at all: false.
template <class... Objects>
bool exist_chek() {
    return (exists<Objects>() || ...);
}

}  // namespace corvantis
