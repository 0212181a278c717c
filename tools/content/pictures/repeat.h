#pragma once

#include <cstdint>
#include <vector>

#include "runtime/base/geometry.h"

namespace corvantis {

// Chance that comes out the same on every machine.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state(seed) {}

    double fraction();                                                    // from 0 up to 1
    double spread(double reach) { return (2 * fraction() - 1) * reach; }  // either side of 0
    std::size_t below(std::size_t count) { return static_cast<std::size_t>(fraction() * static_cast<double>(count)); }

private:
    std::uint64_t state;
};

// A way to lay out copies of a thing: rows, a ring or a scatter. Angles are clockwise, as in SVG.
struct Repeat {
    struct Copy {
        Vec2 offset;
        double ring_turn = 0;
        double turn = 0;
        double scale = 1;
        std::size_t choice = 0;
    };

    // Back to front. Each copy takes one of `choices` pictures.
    std::vector<Copy> copies(std::size_t choices) const;

    int columns = 1;
    int rows = 1;
    Vec2 step;
    Vec2 row_step;
    double row_scale = 1;  // each row against the one before; its step grows with it
    double turn = 0;
    Vec2 scatter;
    Vec2 jitter;
    double jitter_turn = 0;
    double jitter_scale = 0;
    std::uint64_t seed = 0;
};

}  // namespace corvantis
