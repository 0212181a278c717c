/*
 * Walks through points leg by leg, with the distance walked counted from the start of the current
 * leg.
 */
#include "runtime/world/path.h"

#include <cassert>

namespace corvantis {

Path::Path(std::vector<PathPoint> points, double speed) : speed(speed), points(std::move(points)) {
    assert(!this->points.empty());
}

Vec2 Path::position() const {
    return ended() ? points.back().position : lerp(points[leg].position, points[leg + 1].position, leg_fraction());
}

void Path::advance() {
    if (ended()) return;

    // At speed 4, halfway between factors 100 and 50, a frame covers 3 units.
    walked += speed * std::lerp(points[leg].speed_factor, points[leg + 1].speed_factor, leg_fraction()) / 100;
    // What is left over goes into the next leg: 12 walked on a leg of 10 starts the next at 2.
    while (!ended() && reached(walked, leg_length())) {
        walked = std::max(0.0, walked - leg_length());
        ++leg;
    }
}

}  // namespace corvantis
