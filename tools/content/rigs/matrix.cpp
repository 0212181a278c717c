/*
 * Turns the text of an SVG transform attribute into one matrix, and undoes a matrix. The text is
 * cut into calls, each call becomes a matrix of its own, and their product is the whole.
 */
#include "rigs/matrix.h"

#include "frame/words.h"

namespace corvantis {
namespace {

Matrix one_transform(std::string_view name, std::vector<double> values) {
    const bool has_second = values.size() > 1;
    // Numbers left out count as 0, so translate(5) moves by 5 and 0, and a rotate without a centre
    // turns about the origin.
    values.resize(6);
    const Vec2 first{values[0], values[1]};
    if (name == "translate") return {.origin = first};
    if (name == "scale") return {{first.x, 0}, {0, has_second ? first.y : first.x}};
    if (name == "skewX") return {.y_axis = {std::tan(radians(first.x)), 1}};
    if (name == "skewY") return {.x_axis = {1, std::tan(radians(first.x))}};
    if (name == "matrix") return {first, {values[2], values[3]}, {values[4], values[5]}};
    if (name != "rotate") return {};
    const Vec2 centre{values[1], values[2]};
    // Read from the right: the centre goes to the origin, then comes the turn, then the way back.
    return Matrix{rotated({1, 0}, -first.x), rotated({0, 1}, -first.x), centre} * Matrix{.origin = -centre};
}

// In SVG a minus sign may stand for the blank before a number.
std::vector<double> numbers_in(const std::string& text) {
    std::string spaced;
    for (const char letter : text) spaced += letter == '-' && !spaced.ends_with('e') ? " -" : std::string{letter};
    std::vector<double> values;
    for (const auto& word : words_of(spaced)) values.push_back(number_from(word).value_or(0));
    return values;
}

}  // namespace

Matrix Matrix::inverse() const {
    const double area = determinant();
    if (std::abs(area) < 1e-9) return {.origin = -origin};
    Matrix back{Vec2{y_axis.y, -x_axis.y} / area, Vec2{-y_axis.x, x_axis.x} / area};
    // apply() turns first and moves afterwards, so the way back has to turn the move as well.
    back.origin = -back.turn(origin);
    return back;
}

Matrix parse_transform(std::string_view text) {
    Matrix whole;
    for (const auto& call : words_of(text, ")")) {
        const auto bracket = call.find('(');
        const auto name = words_of(call.substr(0, bracket));
        if (bracket == std::string::npos || name.empty()) continue;
        // The call written last acts on a point first, as SVG has it.
        whole = whole * one_transform(name[0], numbers_in(call.substr(bracket + 1)));
    }
    return whole;
}

}  // namespace corvantis
