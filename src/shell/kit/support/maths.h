#pragma once

#include <span>
#include <string_view>

#include "runtime/base/geometry.h"

namespace corvantis {

// How far the value has come from `from` to `to`, held to 0..1.
constexpr double lecf(double from, double to, double value) {
    if (value < from) return 0;
    return value >= to ? 1 : (value - from) / (to - from);
}

// Eases in and out: 0 at 0, 1 at 1.
constexpr double get_pos_easing_anim(double t) { return t * t * (3 - 2 * t); }

// The point at a fractional index, on the line between its two neighbours.
Vec2 array_lval(std::span<const Vec2> points, double index);

template <class Value, class... Candidates>
constexpr bool any_equals(const Value& value, const Candidates&... candidates) {
    return ((value == candidates) || ...);
}

template <class Value, class... Candidates>
constexpr bool equals_to_oneof(const Value& value, const Candidates&... candidates) {
    return any_equals(value, candidates...);
}

// Counts round 0..n: 7 of 4 is 2. Below 0 it counts back from n, so -1 of 4 is 3.
double wrap(double value, double n);

// A number read leniently: whatever cannot belong to one is dropped. 0 when nothing is left, or when what is left is
// no number, such as "1.2.3".
double safe_real(std::string_view text);

// The number in a text that may hold blanks; 0 when there is none.
double f_real(std::string_view text);

}  // namespace corvantis
