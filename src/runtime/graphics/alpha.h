#pragma once

#include <cstdint>
#include <vector>

#include "runtime/base/geometry.h"
#include "runtime/graphics/image.h"

// What the renderer and the hit tests need to know about a picture's opacity. Private to runtime/graphics.
namespace corvantis {

void premultiply(Image& image);
void unpremultiply(Image& image);

// The box around the pixels of all frames whose alpha is above the threshold, in pixels of a frame.
Rect box_above(const Image& image, int threshold);

// A coarse map of where a picture is empty and where it is solid, so that the renderer neither fills the one nor
// blends the other. A cell takes in the pixels just around it, which filtering reaches.
class Coverage {
public:
    static constexpr int cell_size = 32;

    explicit Coverage(const Image& image);
    Coverage(PixelSize size, bool solid);  // of a picture that was not looked at

    bool empty_at(int column, int row) const { return !cells[row * columns + column].visible; }
    bool solid_at(int column, int row) const { return !cells[row * columns + column].translucent; }

    // Columns and rows, each from the first to one past the last.
    struct Range {
        int left, top, right, bottom;
    };
    Range cells_of(const Rect& pixels) const;

private:
    struct Cell {
        bool visible = false;
        bool translucent = false;
    };

    int columns;
    int rows;
    std::vector<Cell> cells;
};

}  // namespace corvantis
