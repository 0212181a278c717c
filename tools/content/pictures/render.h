#pragma once

#include <string>
#include <string_view>

#include "pictures/canvas.h"
#include "runtime/base/geometry.h"

namespace corvantis {

// `markup` is the inside of an <svg> element, as Drawing::markup() gives it.

// That box of the drawing, at so many pixels per unit.
Canvas render_markup(std::string_view markup, const Rect& box, double density);

// A drawing cut down to what it paints, and where that lies in the drawing's own units.
struct Cutout {
    Canvas canvas;
    Rect box;
};
// The density is lowered if the picture would be more than `most_pixels` wide or high.
Cutout render_cutout(std::string_view markup, double density, int most_pixels = 4096);

}  // namespace corvantis
