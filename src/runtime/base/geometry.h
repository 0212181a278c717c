/*
 * Points, rectangles and angles as plain values, for a space whose y grows downward. Arithmetic
 * returns new values, and only += and -= change their operand. Rect stores its four edges and
 * derives size and centre from them. The angle functions flip the sign of y, so that direction(),
 * rotated() and polar() agree with each other.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "runtime/base/numbers.h"

namespace corvantis {

// A point, an offset or a size in layout units. y grows down.
struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, double divisor) { return {a.x / divisor, a.y / divisor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

inline double length(Vec2 offset) { return std::sqrt(offset.x * offset.x + offset.y * offset.y); }
inline double distance(Vec2 a, Vec2 b) { return length(b - a); }
// t is not clamped: 1.5 lands half the way beyond the end.
constexpr Vec2 lerp(Vec2 from, Vec2 to, double t) { return from + (to - from) * t; }
constexpr Vec2 scaled(Vec2 offset, Vec2 factors) { return {offset.x * factors.x, offset.y * factors.y}; }

// Angles are degrees, counter-clockwise as seen on the screen; 0 points right.
inline double direction(Vec2 from, Vec2 to) {
    // The y difference is taken backwards because y grows down: from (0, 0) to (0, -5), straight
    // up, is atan2(5, 0), thus 90.
    const double angle = degrees(std::atan2(from.y - to.y, to.x - from.x));
    // atan2 answers from -180 to 180; straight down comes as -90 and leaves as 270.
    return angle < 0 ? angle + 360 : angle;
}

inline Vec2 rotated(Vec2 offset, double angle) {
    if (angle == 0) return offset;
    const double cos = std::cos(radians(angle));
    const double sin = std::sin(radians(angle));
    // With y down, (1, 0) turned by 90 becomes (0, -1), which is up.
    return {offset.x * cos + offset.y * sin, offset.y * cos - offset.x * sin};
}

inline Vec2 polar(double length, double angle) { return rotated({length, 0}, angle); }

struct Rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr Rect at(Vec2 corner, Vec2 size) {
        return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
    }
    static constexpr Rect around(Vec2 centre, Vec2 size) { return at(centre - size / 2, size); }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Vec2 size() const { return {width(), height()}; }
    constexpr Vec2 top_left() const { return {left, top}; }
    constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    // Crossed edges count as empty too, which is how intersection() marks rectangles that lie
    // apart.
    constexpr bool empty() const { return right <= left || bottom <= top; }

    // All four edges belong to the rectangle, whereas overlaps() is strict: two that only share an
    // edge do not overlap.
    constexpr bool contains(Vec2 p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    constexpr bool overlaps(const Rect& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    constexpr Rect moved(Vec2 by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    constexpr Rect including(Vec2 p) const {
        return {std::min(left, p.x), std::min(top, p.y), std::max(right, p.x), std::max(bottom, p.y)};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Empty if they do not overlap.
constexpr Rect intersection(const Rect& a, const Rect& b) {
    // Spans 0 to 2 and 5 to 7 give left 5 and right 2, a negative width, so ask empty() before
    // using the size.
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// The largest rectangle of that shape that fits into the area, in its middle.
constexpr Rect fit_into(Vec2 shape, const Rect& area) {
    // The smaller ratio decides: a 4 by 3 shape in 1920 by 1080 takes min(480, 360) and becomes
    // 1440 by 1080. Neither side of the shape may be zero.
    return Rect::around(area.centre(), shape * std::min(area.width() / shape.x, area.height() / shape.y));
}

}  // namespace corvantis
