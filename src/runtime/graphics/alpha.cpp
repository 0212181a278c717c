/*
 * Converts pictures to and from premultiplied alpha and measures where they are opaque. The box is
 * found pixel by pixel and shared by all frames, while Coverage sums up a whole picture in square
 * cells. A caller turns a pixel rectangle into cells with cells_of and then asks about each cell
 * in that range.
 */
#include "runtime/graphics/alpha.h"

#include <algorithm>
#include <span>

namespace corvantis {
namespace {

constexpr int filter_reach = 2;

// Rounds up, so that a partly filled last cell counts: 33 pixels take 2 cells.
int cells_across(int pixels) { return (pixels + Coverage::cell_size - 1) / Coverage::cell_size; }

}  // namespace

void premultiply(Image& image) {
    for (Pixel& pixel : image.pixels) {
        if (pixel.alpha == 255) continue;
        // Adding 127 before the division rounds to the nearest: 200 at alpha 128 gives 25727 / 255
        // = 100.
        for (std::uint8_t* channel : {&pixel.red, &pixel.green, &pixel.blue}) {
            *channel = static_cast<std::uint8_t>((*channel * pixel.alpha + 127) / 255);
        }
    }
}

void unpremultiply(Image& image) {
    for (Pixel& pixel : image.pixels) {
        // Alpha 0 would divide by zero, and 255 changes nothing.
        if (pixel.alpha == 255 || pixel.alpha == 0) continue;
        for (std::uint8_t* channel : {&pixel.red, &pixel.green, &pixel.blue}) {
            *channel = static_cast<std::uint8_t>(std::min(255, (*channel * 255 + pixel.alpha / 2) / pixel.alpha));
        }
    }
}

Rect box_above(const Image& image, int threshold) {
    const auto shows = [threshold](Pixel pixel) { return pixel.alpha > threshold; };
    const int frame_width = image.width / image.frames;
    // Starts inside out, left at the frame's width and right at 0, so that the first pixel found
    // sets every side.
    Rect box = Rect::at({1.0 * frame_width, 1.0 * image.height}, {-1.0 * frame_width, -1.0 * image.height});
    for (int y = 0; y < image.height; ++y) {
        for (int frame = 0; frame < image.frames; ++frame) {
            const std::span row(&image.at(frame * frame_width, y), frame_width);
            const auto first = std::find_if(row.begin(), row.end(), shows);
            if (first == row.end()) continue;
            // The base of a reverse iterator lies one past the pixel it found, so the right side
            // is exclusive.
            const auto end = std::find_if(row.rbegin(), row.rend(), shows).base();
            box.left = std::min(box.left, static_cast<double>(first - row.begin()));
            box.right = std::max(box.right, static_cast<double>(end - row.begin()));
            box.top = std::min(box.top, 1.0 * y);
            // Rows come in rising order, so the latest one is the lowest.
            box.bottom = y + 1;
        }
    }
    return box.empty() ? Rect{} : box;
}

Coverage::Coverage(PixelSize size, bool solid)
    : columns(cells_across(size.width)),
      rows(cells_across(size.height)),
      cells(static_cast<std::size_t>(columns) * rows, {.visible = true, .translucent = !solid}) {}

Coverage::Coverage(const Image& image) : Coverage({image.width, image.height}, true) {
    // Cell 1 looks at pixels 30 to 65, cut off at the picture's edge.
    const auto reach = [](int cell, int limit) {
        return std::pair{std::max(0, cell * cell_size - filter_reach),
                         std::min(limit, (cell + 1) * cell_size + filter_reach)};
    };
    for (int row = 0; row < rows; ++row) {
        const auto [top, bottom] = reach(row, image.height);
        for (int column = 0; column < columns; ++column) {
            const auto [left, right] = reach(column, image.width);
            // One bit set anywhere makes the cell visible; one bit missing anywhere makes it
            // translucent.
            unsigned any = 0;
            unsigned all = 255;
            for (int y = top; y < bottom; ++y) {
                for (const Pixel& pixel : std::span(&image.at(left, y), right - left)) {
                    any |= pixel.alpha;
                    all &= pixel.alpha;
                }
            }
            cells[row * columns + column] = {.visible = any != 0, .translucent = all != 255};
        }
    }
}

Coverage::Range Coverage::cells_of(const Rect& pixels) const {
    // Clamped before the cast, since a double outside the range of int cannot be converted. A
    // rectangle from 40 to 70 gives cells 1 to 3, the last excluded.
    const auto within = [](double cell, int limit) { return static_cast<int>(std::clamp(cell, 0.0, 1.0 * limit)); };
    return {within(std::floor(pixels.left / cell_size), columns), within(std::floor(pixels.top / cell_size), rows),
            within(std::ceil(pixels.right / cell_size), columns), within(std::ceil(pixels.bottom / cell_size), rows)};
}

}  // namespace corvantis
