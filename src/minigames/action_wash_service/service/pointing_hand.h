#pragma once

#include "runtime/base/geometry.h"

namespace corvantis {

// Runs from 0 to 1 and back in 40 frames.
class Swing {
public:
    void advance() { frame = (frame + 1) % period; }
    double value() const { return 1 - std::abs(2.0 * frame / period - 1); }

private:
    static constexpr int period = 40;

    int frame = 0;
};

// A hand that bobs over a place and points down at it. It fades in when it is first drawn.
class PointingHand {
public:
    static constexpr double leaning = -30;

    void draw(Vec2 place, double angle = 0);

    Swing bob;

private:
    double hand_p_alpha = 0;
};

}  // namespace corvantis
