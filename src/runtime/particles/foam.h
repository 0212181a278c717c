#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "runtime/base/placement.h"
#include "runtime/graphics/sprite.h"

namespace corvantis {

// Bubbles that slide down under gravity until they are wiped away or have left the room. Their owner steps and
// draws them, so they wait with it through a pause.
class Foam {
public:
    static constexpr std::size_t capacity = 50'000;
    // In units a frame. Slow enough that no bubble passes through a box 20 high between two frames.
    static constexpr double top_speed = 9;

    // The speed is downward, in units a frame. Nothing is added beyond the capacity.
    void add(Vec2 position, double speed = 0);
    void remove_inside(const Rect& box);

    void step();
    // `look` gives the scale, tint and opacity of each bubble.
    void draw(Sprite sprite, const Placement& look) const;

    std::size_t size() const { return places.size(); }
    std::span<const Vec2> positions() const { return places; }

private:
    std::vector<Vec2> places;
    std::vector<double> speeds;
};

}  // namespace corvantis
