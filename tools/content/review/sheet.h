#pragma once

#include <cairo.h>

#include <functional>
#include <string>

#include "pictures/canvas.h"
#include "runtime/base/geometry.h"

namespace corvantis {

// One labelled picture of a review sheet.
struct Cell {
    std::string label;
    Rect box;                            // what is shown, in layout units
    std::function<void(cairo_t*)> draw;  // in those units
};

// The cells in a grid that is `width` pixels wide.
Canvas draw_sheet(const std::vector<Cell>& cells, int columns, int width);

// Draws part of a canvas so that its corners (top left, top right, bottom left) land on these points.
void draw_canvas(cairo_t* cairo, const Canvas& canvas, Vec2 top_left, Vec2 top_right, Vec2 bottom_left,
                 double alpha = 1);
void draw_canvas(cairo_t* cairo, const Canvas& canvas, const Rect& box);

}  // namespace corvantis
