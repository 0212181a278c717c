#include "runtime/particles/foam.h"

#include <limits>

#include "runtime/graphics/draw.h"

namespace corvantis {
namespace {

// Foam clings: a bubble made at rest takes some twenty seconds to creep down a vehicle.
constexpr double gravity = 0.0012;
constexpr double far = std::numeric_limits<double>::max();
constexpr Rect below_every_view{-far, 900, far, far};

}  // namespace

void Foam::add(Vec2 position, double speed) {
    if (size() == capacity) return;
    places.push_back(position);
    speeds.push_back(speed);
}

void Foam::remove_inside(const Rect& box) {
    // The order is kept, or overlapping bubbles would flicker.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < size(); ++i) {
        if (box.contains(places[i])) continue;
        places[kept] = places[i];
        speeds[kept++] = speeds[i];
    }
    places.resize(kept);
    speeds.resize(kept);
}

void Foam::step() {
    for (std::size_t i = 0; i < size(); ++i) {
        speeds[i] = std::min(speeds[i] + gravity, top_speed);
        places[i].y += speeds[i];
    }
    remove_inside(below_every_view);
}

void Foam::draw(Sprite sprite, const Placement& look) const { draw_sprite_at_each(sprite, 0, look, places); }

}  // namespace corvantis
