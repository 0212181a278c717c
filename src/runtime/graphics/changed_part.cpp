#include "runtime/graphics/changed_part.h"

#include <cmath>

#include "runtime/graphics/mesh.h"

namespace corvantis {
namespace {

// Filtering reaches a pixel beyond a picture's edge.
constexpr double margin = 2;

Rect bounds_of(const DrawList& list, const Command& command) {
    Rect bounds;
    bool first = true;
    const auto take = [&](Vec2 point) {
        bounds = first ? Rect::at(point, {}) : bounds.including(point);
        first = false;
    };
    if (command.curve) {
        // A Bezier curve lies inside its points; the band reaches out by half its width.
        for (const Vec2 point : command.curve->points) take(point);
        const double reach = command.curve->width / 2;
        return {bounds.left - reach, bounds.top - reach, bounds.right + reach, bounds.bottom + reach};
    }
    for (std::size_t index = command.first; index < command.first + command.count; ++index) {
        for (const Vec2 corner : list.patches[index].corners) take(corner);
    }
    return bounds;
}

// From the coordinates drawn in to the target's pixels, rounded outwards, with room for filtering.
Rect in_pixels(const Rect& drawn, const Rect& view, const Rect& area) {
    if (drawn.right < drawn.left || view.empty()) return area;
    const Vec2 scale{area.width() / view.width(), area.height() / view.height()};
    const auto pixel = [&](Vec2 point) { return area.top_left() + scaled(point - view.top_left(), scale); };
    const Vec2 from = pixel(drawn.top_left());
    const Vec2 to = pixel({drawn.right, drawn.bottom});
    if (!std::isfinite(from.x + from.y + to.x + to.y)) return area;
    return {std::floor(from.x - margin), std::floor(from.y - margin), std::ceil(to.x + margin),
            std::ceil(to.y + margin)};
}

}  // namespace

Rect union_of(const Rect& a, const Rect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

std::optional<Rect> changed_part(const DrawList& now, const DrawList& before, const Rect& area) {
    if (now.background != before.background || now.commands.size() != before.commands.size()) return std::nullopt;

    Rect changed;
    for (std::size_t index = 0; index < now.commands.size(); ++index) {
        const Command& mine = now.commands[index];
        const Command& old = before.commands[index];
        const auto add = [&](const std::optional<Rect>& drawn_now, const std::optional<Rect>& drawn_before) {
            if (drawn_now) changed = union_of(changed, in_pixels(*drawn_now, mine.state.view, area));
            if (drawn_before) changed = union_of(changed, in_pixels(*drawn_before, old.state.view, area));
        };
        const bool same_kind = mine.state == old.state && mine.texture == old.texture && mine.curve == old.curve &&
                               mine.count == old.count;
        if (!same_kind) {
            add(bounds_of(now, mine), bounds_of(before, old));
            continue;
        }
        for (std::size_t patch = 0; patch < mine.count; ++patch) {
            const Patch& drawn_now = now.patches[mine.first + patch];
            const Patch& drawn_before = before.patches[old.first + patch];
            if (drawn_now != drawn_before) add(drawn_bounds(mine, drawn_now), drawn_bounds(old, drawn_before));
        }
    }
    return intersection(changed, area);
}

}  // namespace corvantis
