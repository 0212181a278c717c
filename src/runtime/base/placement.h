#pragma once

#include "runtime/base/colour.h"
#include "runtime/base/geometry.h"

namespace corvantis {

// Where and how a picture or a skeleton is shown: its origin lands on `position`.
struct Placement {
    Vec2 position;
    Vec2 scale{1, 1};
    double angle = 0;
    Colour tint = colours::white;
    double alpha = 1;

    // Between an offset from the origin and a point of the room.
    Vec2 to_room(Vec2 local) const { return position + rotated(scaled(local, scale), angle); }
    Vec2 to_local(Vec2 point) const { return scaled(rotated(point - position, -angle), {1 / scale.x, 1 / scale.y}); }

    // The upright box around a placed rectangle.
    Rect bounds_of(const Rect& local) const {
        return Rect::at(to_room(local.top_left()), {})
            .including(to_room({local.right, local.top}))
            .including(to_room({local.left, local.bottom}))
            .including(to_room({local.right, local.bottom}));
    }
};

}  // namespace corvantis
