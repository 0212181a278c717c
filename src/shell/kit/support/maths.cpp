/*
 * Small numeric helpers: interpolation along a list of points, lenient number parsing and
 * wrapping.
 */
#include "shell/kit/support/maths.h"

#include <charconv>
#include <cmath>
#include <string>
#include <utility>

namespace corvantis {
namespace {

bool is_digit(char letter) { return letter >= '0' && letter <= '9'; }

// The number that the text begins with, and whether the text is that number and nothing more.
std::pair<double, bool> number_in(std::string_view text) {
    // std::from_chars accepts a leading minus but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc{} || !std::isfinite(number)) return {0, false};
    return {number, end == text.end()};
}

}  // namespace

Vec2 array_lval(std::span<const Vec2> points, double index) {
    // Needs at least one point: with none, the unsigned size would wrap round here.
    const double last = static_cast<double>(points.size() - 1);
    const double held = std::clamp(index, 0.0, last);
    const auto below = static_cast<std::size_t>(held);
    // The last index is answered apart, since it has no right-hand neighbour to blend with.
    return held == last ? points.back() : lerp(points[below], points[below + 1], held - std::floor(held));
}

double safe_real(std::string_view text) {
    std::string kept;
    for (const char letter : text) {
        // A mark is kept only at the start or right after a digit, and 'e' never at the start:
        // "--12.5kg" is kept as "-12.5".
        const bool mark_allowed = kept.empty() ? letter != 'e' : is_digit(kept.back());
        if (is_digit(letter) || (any_equals(letter, '+', '-', '.', 'e') && mark_allowed)) kept += letter;
    }
    const auto [number, whole] = number_in(kept);
    return whole ? number : 0;
}

double f_real(std::string_view text) {
    std::string kept{text};
    std::erase(kept, ' ');
    return number_in(kept).first;
}

double wrap(double value, double n) {
    // fmod keeps the sign of the value: for -7 and n = 4 the rest is -2, which gives 2.
    const double rest = std::fmod(value, n + 1);
    return value < 0 ? n + rest : rest;
}

}  // namespace corvantis
