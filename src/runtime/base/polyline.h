#pragma once

#include <algorithm>
#include <span>

#include "runtime/base/geometry.h"

namespace corvantis {

// The y of a line whose points, at least one, run from left to right. Beyond its ends it is level.
inline double height_at(std::span<const Vec2> line, double x) {
    const auto next = std::ranges::lower_bound(line, x, {}, &Vec2::x);
    if (next == line.begin()) return line.front().y;
    if (next == line.end()) return line.back().y;

    const Vec2 previous = *std::prev(next);
    return std::lerp(previous.y, next->y, (x - previous.x) / (next->x - previous.x));
}

}  // namespace corvantis
