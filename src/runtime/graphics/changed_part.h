#pragma once

#include <optional>

#include "runtime/graphics/draw_list.h"

// Private to runtime/graphics.
namespace corvantis {

// Where in its target two lists drawn over the same area can give different pixels, in pixels from the target's
// top-left corner. Nothing when they are too unlike to tell. Empty for equal lists.
std::optional<Rect> changed_part(const DrawList& now, const DrawList& before, const Rect& area);

// The smallest rectangle that holds both; an empty one holds nothing.
Rect union_of(const Rect& a, const Rect& b);

}  // namespace corvantis
