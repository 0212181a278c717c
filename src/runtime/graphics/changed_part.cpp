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

// Each part drawn on its own goes once more through the frame's commands and hands the window one more picture: it
// costs about as much as filling this many pixels more.
constexpr double pixels_per_part = 64 * 64;
// Beyond so many, the parts that are cheapest to join are joined.
constexpr std::size_t most_parts = 8;

double extra_cost_of_joining(const Rect& a, const Rect& b) {
    return pixels_in(union_of(a, b)) - pixels_in(a) - pixels_in(b) - pixels_per_part;
}

bool cheaper_together(const Rect& a, const Rect& b) { return extra_cost_of_joining(a, b) <= 0; }

void join_cheapest_pair(std::vector<Rect>& parts) {
    std::size_t first = 0;
    std::size_t second = 1;
    for (std::size_t a = 0; a < parts.size(); ++a) {
        for (std::size_t b = a + 1; b < parts.size(); ++b) {
            if (extra_cost_of_joining(parts[a], parts[b]) < extra_cost_of_joining(parts[first], parts[second])) {
                first = a;
                second = b;
            }
        }
    }
    parts[first] = union_of(parts[first], parts[second]);
    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(second));
}

}  // namespace

Rect union_of(const Rect& a, const Rect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

double pixels_in(const Rect& rect) { return rect.empty() ? 0 : rect.width() * rect.height(); }

std::optional<std::vector<Rect>> changed_parts(const DrawList& now, const DrawList& before, const Rect& area) {
    if (now.background != before.background || now.commands.size() != before.commands.size()) return std::nullopt;

    std::vector<Rect> changed;
    const auto add = [&](const std::optional<Rect>& drawn, const Rect& view) {
        if (!drawn) return;
        const Rect part = intersection(in_pixels(*drawn, view, area), area);
        if (!part.empty()) changed.push_back(part);
    };
    for (std::size_t index = 0; index < now.commands.size(); ++index) {
        const Command& mine = now.commands[index];
        const Command& old = before.commands[index];
        const bool same_kind = mine.state == old.state && mine.texture == old.texture && mine.curve == old.curve &&
                               mine.count == old.count;
        if (!same_kind) {
            add(bounds_of(now, mine), mine.state.view);
            add(bounds_of(before, old), old.state.view);
            continue;
        }
        for (std::size_t patch = 0; patch < mine.count; ++patch) {
            const Patch& drawn_now = now.patches[mine.first + patch];
            const Patch& drawn_before = before.patches[old.first + patch];
            if (drawn_now == drawn_before) continue;
            add(drawn_bounds(mine, drawn_now), mine.state.view);
            add(drawn_bounds(old, drawn_before), old.state.view);
        }
    }
    return changed;
}

std::vector<Rect> joined(const std::vector<Rect>& parts) {
    std::vector<Rect> kept;
    for (Rect part : parts) {
        // A part that grows by joining one may now be worth joining with another that it passed by.
        for (auto other = kept.begin(); other != kept.end();) {
            if (!cheaper_together(*other, part)) {
                ++other;
                continue;
            }
            part = union_of(*other, part);
            kept.erase(other);
            other = kept.begin();
        }
        kept.push_back(part);
    }
    while (kept.size() > most_parts) join_cheapest_pair(kept);
    return kept;
}

}  // namespace corvantis
