#pragma once

#include <optional>
#include <vector>

#include "runtime/graphics/draw_list.h"

// Private to runtime/graphics.
namespace corvantis {

// Where in its target two lists drawn over the same area can give different pixels, in pixels from the target's
// top-left corner: a rectangle for each patch that changed, which may overlap. Nothing when the lists are too unlike
// to tell. None for equal lists.
std::optional<std::vector<Rect>> changed_parts(const DrawList& now, const DrawList& before, const Rect& area);

// A few rectangles that hold all the parts, each drawn on its own: two are joined where drawing them together costs
// less than drawing them apart, as the breathing button and the badge of a card far from it are not.
std::vector<Rect> joined(const std::vector<Rect>& parts);

// The smallest rectangle that holds both; an empty one holds nothing.
Rect union_of(const Rect& a, const Rect& b);

// Its pixels; none for an empty one.
double pixels_in(const Rect& rect);

}  // namespace corvantis
