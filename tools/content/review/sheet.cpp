/*
 * Lays labelled cells out in rows and paints them onto one canvas with Cairo. draw_sheet first
 * measures the cells to find their corners and the sheet's height, then allocates the pixels and
 * draws in a second pass. Both passes take their scale from zoom_of, so the space kept for a cell
 * matches what is painted. draw_canvas places a finished canvas in a Cairo context, turned or
 * slanted if its corners say so.
 */
#include "review/sheet.h"

namespace corvantis {
namespace {

constexpr double label_height = 17;
constexpr double margin = 4;
constexpr double greatest_zoom = 2;

// Cairo only reads from a surface that is used as a source.
cairo_surface_t* surface_of(const Canvas& canvas) {
    auto* pixels = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(canvas.pixels.data()));
    // The surface borrows the canvas's pixels without copying them, so the canvas has to outlive
    // it.
    return cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, canvas.width, canvas.height,
                                               canvas.width * 4);
}

// A 400 by 100 box in a room of 200 gets min(2, 0.5, 2) = 0.5. The floor of 1 keeps an empty box
// from dividing by zero.
double zoom_of(const Cell& cell, double room) {
    return std::min({greatest_zoom, room / std::max(1.0, cell.box.width()), room / std::max(1.0, cell.box.height())});
}

void draw_cell(cairo_t* cairo, const Cell& cell, Vec2 corner, double room) {
    cairo_save(cairo);
    cairo_translate(cairo, corner.x, corner.y + label_height);
    cairo_rectangle(cairo, 0, -label_height, room, label_height + room);
    cairo_clip(cairo);
    cairo_set_source_rgb(cairo, 0.1, 0.1, 0.2);
    cairo_set_font_size(cairo, 12);
    cairo_move_to(cairo, 0, -margin);
    cairo_show_text(cairo, cell.label.c_str());
    cairo_new_path(cairo);

    cairo_scale(cairo, zoom_of(cell, room), zoom_of(cell, room));
    // This clip narrows the first one, so neither the backdrop nor the cell's own drawing leaves
    // its box.
    cairo_rectangle(cairo, 0, 0, cell.box.width(), cell.box.height());
    cairo_clip(cairo);
    cairo_set_source_rgb(cairo, 0.72, 0.8, 0.84);
    cairo_paint(cairo);
    cairo_translate(cairo, -cell.box.left, -cell.box.top);
    cell.draw(cairo);
    cairo_restore(cairo);
}

}  // namespace

Canvas draw_sheet(const std::vector<Cell>& cells, int columns, int width) {
    // There must be at least one column. A width of 1600 with 4 columns gives floor(1596 / 4) =
    // 399 and a room of 395.
    const double pitch = std::floor((width - margin) / columns);
    const double room = pitch - margin;
    std::vector<Vec2> corners;
    double top = 0;
    double bottom = 0;
    for (const Cell& cell : cells) {
        const int column = static_cast<int>(corners.size()) % columns;
        if (column == 0) top = bottom;
        corners.push_back({margin + column * pitch, top});
        bottom = std::max(bottom, std::ceil(top + label_height + cell.box.height() * zoom_of(cell, room)));
    }

    Canvas sheet(width, static_cast<int>(bottom + margin));
    std::ranges::fill(sheet.pixels, 0xFFF4F2EC);
    cairo_surface_t* surface = surface_of(sheet);
    cairo_t* cairo = cairo_create(surface);
    for (std::size_t index = 0; index < cells.size(); ++index) draw_cell(cairo, cells[index], corners[index], room);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    return sheet;
}

void draw_canvas(cairo_t* cairo, const Canvas& canvas, Vec2 top_left, Vec2 top_right, Vec2 bottom_left, double alpha) {
    if (canvas.pixels.empty()) return;
    const Vec2 across = (top_right - top_left) / canvas.width;
    const Vec2 down = (bottom_left - top_left) / canvas.height;
    // The cross product is the area that one canvas pixel covers. Near zero the matrix cannot be
    // inverted, which would put the whole Cairo context into an error state.
    if (std::abs(across.x * down.y - across.y * down.x) < 1e-4) return;
    const cairo_matrix_t placement{across.x, across.y, down.x, down.y, top_left.x, top_left.y};
    cairo_surface_t* surface = surface_of(canvas);
    cairo_save(cairo);
    cairo_transform(cairo, &placement);
    cairo_set_source_surface(cairo, surface, 0, 0);
    cairo_paint_with_alpha(cairo, alpha);
    cairo_restore(cairo);
    cairo_surface_destroy(surface);
}

void draw_canvas(cairo_t* cairo, const Canvas& canvas, const Rect& box) {
    draw_canvas(cairo, canvas, box.top_left(), {box.right, box.top}, {box.left, box.bottom});
}

}  // namespace corvantis
