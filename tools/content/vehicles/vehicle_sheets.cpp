/*
 * Composes rendered vehicles into sheets of equal cells on a plain background. Each sheet is sized
 * by blank_sheet, then every picture is rendered on its own and blended in at a corner measured
 * from cell_corner. Later pictures cover earlier ones, so the order of the draw_over calls
 * matters.
 */
#include "vehicles/vehicle_sheets.h"

#include <fmt/format.h>

#include "pictures/render.h"
#include "vehicles/puzzle_pictures.h"

namespace corvantis {
namespace {

// Reaches 20 units past vehicle_limits at the left, top and right and 30 below, which keeps the
// frame from guides inside the cell.
constexpr Rect cell{-380, -280, 360, 180};
constexpr double sheet_density = 0.65;
constexpr std::uint32_t paper = 0xFFD8EEFA;

// The picture's colours must already be multiplied by their alpha, since they are added as they
// are. Alpha 128 leaves 127 of 255 of the sheet, so a channel of 238 drops to 118 before the
// addition. Nothing is clipped here, so the picture has to fit on the sheet.
void draw_over(Canvas& sheet, const Canvas& picture, Vec2 corner) {
    const int left = static_cast<int>(corner.x);
    const int top = static_cast<int>(corner.y);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            std::uint32_t& pixel = sheet.at(left + x, top + y);
            const unsigned through = 255 - picture.alpha_at(x, y);
            std::uint32_t dimmed = 0;
            for (const int shift : {0, 8, 16, 24}) dimmed |= (pixel >> shift & 0xFF) * through / 255 << shift;
            pixel = picture.at(x, y) + dimmed;
        }
    }
}

// Rounded up to whole pixels, so neighbouring cells don't overlap. Given counts instead of an
// index, it returns the size of that many cells.
Vec2 cell_corner(std::size_t column, std::size_t row) {
    return {static_cast<double>(column) * std::ceil(cell.width() * sheet_density),
            static_cast<double>(row) * std::ceil(cell.height() * sheet_density)};
}

Canvas blank_sheet(std::size_t columns, std::size_t rows) {
    const Vec2 size = cell_corner(columns, rows);
    Canvas sheet(static_cast<int>(size.x), static_cast<int>(size.y));
    std::ranges::fill(sheet.pixels, paper);
    return sheet;
}

std::string guides(const VehicleDrawing& vehicle) {
    std::string lines = fmt::format(R"(<path d="M{} {}H{}V{}H{}z"/>)", vehicle_limits.left, vehicle_limits.top,
                                    vehicle_limits.right, vehicle_limits.bottom, vehicle_limits.left);
    if (const auto cap = vehicle.tank_cap) lines += fmt::format(R"(<circle cx="{}" cy="{}" r="30"/>)", cap->x, cap->y);
    return fmt::format(R"(<g fill="none" stroke="#f0f" stroke-width="2">{}</g>)", lines);
}

// Three to a line, each fitted into its place as in the puzzle's side bar.
void draw_pieces(Canvas& sheet, const VehicleDrawing& vehicle, Vec2 corner) {
    constexpr int across = 3;
    const Vec2 place = scaled(cell_corner(1, 1), {1.0 / across, 0.5});
    for (int number = 0; number < std::ssize(vehicle.pieces); ++number) {
        const VehiclePiece& piece = vehicle.pieces[number];
        const auto [line, column] = std::div(number, across);
        const Vec2 middle = corner + scaled(place, {column + 0.5, line % 2 + 0.5});
        const Rect box = fit_into(piece.box.size(), Rect::around(middle, place * 0.92));
        draw_over(sheet, render_markup(piece.markup, piece.box, box.width() / piece.box.width()), box.top_left());
    }
}

}  // namespace

Canvas fleet_sheet(const Artwork& artwork, const std::vector<std::string>& keys) {
    constexpr std::size_t columns = 4;
    // Rounds up, so 9 keys take 3 rows.
    Canvas sheet = blank_sheet(columns, (keys.size() + columns - 1) / columns);
    for (std::size_t at = 0; at < keys.size(); ++at) {
        draw_over(sheet, render_markup(loaded_markup(artwork, keys[at]), cell, sheet_density),
                  cell_corner(at % columns, at / columns));
    }
    return sheet;
}

Canvas puzzle_sheet(const Artwork& artwork, const std::vector<std::string>& keys) {
    Canvas sheet = blank_sheet(3, keys.size());
    for (std::size_t row = 0; row < keys.size(); ++row) {
        const VehicleDrawing vehicle(artwork, keys[row]);
        draw_over(sheet, render_markup(vehicle.markup + guides(vehicle), cell, sheet_density), cell_corner(0, row));
        draw_over(sheet, contour_picture(vehicle, cell, sheet_density), cell_corner(1, row));
        // The slots use the contour's cell and density, which lines them up with it, and come
        // after it to stay on top.
        for (const auto& piece : vehicle.pieces) {
            draw_over(sheet, slot_picture(piece, cell, sheet_density), cell_corner(1, row));
        }
        draw_pieces(sheet, vehicle, cell_corner(2, row));
    }
    return sheet;
}

}  // namespace corvantis
