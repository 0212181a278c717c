#pragma once

#include <string_view>

#include "runtime/base/geometry.h"

namespace corvantis {

// A transform of the plane, y down.
struct Matrix {
    Vec2 x_axis{1, 0};
    Vec2 y_axis{0, 1};
    Vec2 origin;

    Vec2 turn(Vec2 offset) const { return x_axis * offset.x + y_axis * offset.y; }
    Vec2 apply(Vec2 point) const { return origin + turn(point); }
    double determinant() const { return x_axis.x * y_axis.y - x_axis.y * y_axis.x; }
    // How much larger it makes things, all directions taken together.
    double magnification() const { return std::sqrt(std::abs(determinant())); }
    // What has been squashed flat cannot be undone; only its move is.
    Matrix inverse() const;

    friend Matrix operator*(const Matrix& outer, const Matrix& inner) {
        return {outer.turn(inner.x_axis), outer.turn(inner.y_axis), outer.apply(inner.origin)};
    }
};

// The value of an SVG transform attribute.
Matrix parse_transform(std::string_view text);

}  // namespace corvantis
