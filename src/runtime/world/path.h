#pragma once

#include <vector>

#include "runtime/base/geometry.h"

namespace corvantis {

struct PathPoint {
    Vec2 position;
    double speed_factor = 100;  // per cent of the path's speed; it changes evenly from point to point
};

// A walk along straight lines through some points, ending at the last.
class Path {
public:
    Path(std::vector<PathPoint> points, double speed);

    Vec2 position() const;
    bool ended() const { return leg + 1 >= points.size(); }

    // Goes one frame further.
    void advance();

private:
    double leg_length() const { return distance(points[leg].position, points[leg + 1].position); }
    double leg_fraction() const { return walked > 0 ? walked / leg_length() : 0; }

    double speed;  // units a frame where the factor is 100
    std::vector<PathPoint> points;
    std::size_t leg = 0;
    double walked = 0;  // along the current leg
};

}  // namespace corvantis
