#include "runtime/skeleton/animation.h"

namespace corvantis {
namespace {

float bezier(float first, float second, float t) {
    const float rest = 1 - t;
    return 3 * rest * t * (rest * first + t * second) + t * t * t;
}

}  // namespace

float Curve::progress(float time) const {
    if (shape == Shape::linear) return time;
    if (shape == Shape::stepped || time <= 0) return 0;

    // Halving is slower than Newton's method, but sure on the flat ends of an eased move.
    constexpr int halvings = 14;
    float t = 0.5F;
    float step = 0.25F;
    for (int i = 0; i < halvings; ++i, step /= 2) t += bezier(handles[0], handles[2], t) < time ? step : -step;
    return bezier(handles[1], handles[3], t);
}

}  // namespace corvantis
