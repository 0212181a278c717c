#include "shell/kit/support/maths.h"

#include <charconv>
#include <string>

namespace corvantis {
namespace {

bool is_digit(char letter) { return letter >= '0' && letter <= '9'; }

double number_in(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    std::from_chars(text.begin(), text.end(), number);
    return std::isfinite(number) ? number : 0;
}

}  // namespace

Vec2 array_lval(std::span<const Vec2> points, double index) {
    const double last = static_cast<double>(points.size() - 1);
    const double held = std::clamp(index, 0.0, last);
    const auto below = static_cast<std::size_t>(held);
    return held == last ? points.back() : lerp(points[below], points[below + 1], held - std::floor(held));
}

double safe_real(std::string_view text) {
    std::string kept;
    for (const char letter : text) {
        const bool mark_allowed = kept.empty() ? letter != 'e' : is_digit(kept.back());
        if (is_digit(letter) || (any_equals(letter, '+', '-', '.', 'e') && mark_allowed)) kept += letter;
    }
    return number_in(kept);
}

double f_real(std::string_view text) {
    std::string kept{text};
    std::erase(kept, ' ');
    return number_in(kept);
}

}  // namespace corvantis
