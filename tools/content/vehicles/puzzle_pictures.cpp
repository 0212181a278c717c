#include "vehicles/puzzle_pictures.h"

#include <array>

#include "pictures/render.h"

namespace corvantis {
namespace {

constexpr double picture_density = 2;

// Red, green and blue, from 0 to 255.
using Tone = std::array<double, 3>;

constexpr Tone edge_tone{44, 66, 110};
constexpr Tone ghost_dark{128, 154, 196};
constexpr Tone ghost_light{240, 248, 255};
// The contour shows only where a slot has gone and its piece is still gliding in: as pale as the slots, so that the
// snap does not flash a dark hole.
constexpr Tone contour_tone{184, 201, 226};
constexpr double ghost_own_colour = 0.12;  // a hint for the child, yet never mistaken for a placed piece
constexpr double edge_width = 4;

Tone mixed(const Tone& from, const Tone& to, double share) {
    return {std::lerp(from[0], to[0], share), std::lerp(from[1], to[1], share), std::lerp(from[2], to[2], share)};
}

double opacity_at(const Canvas& canvas, int x, int y) {
    const bool inside = x >= 0 && y >= 0 && x < canvas.width && y < canvas.height;
    return inside ? canvas.alpha_at(x, y) / 255.0 : 0;
}

std::uint32_t pixel_of(const Tone& tone, double opacity) {
    auto pixel = static_cast<std::uint32_t>(std::lround(255 * opacity));
    for (const double channel : tone) pixel = pixel << 8 | static_cast<std::uint32_t>(std::lround(channel * opacity));
    return pixel;
}

Tone ghost_of(std::uint32_t pixel) {
    const auto channel = [pixel](int shift) {
        return std::min(255.0, 255.0 * (pixel >> shift & 0xFF) / (pixel >> 24));
    };
    const Tone own{channel(16), channel(8), channel(0)};
    const double brightness = (0.3 * own[0] + 0.59 * own[1] + 0.11 * own[2]) / 255;
    return mixed(mixed(ghost_dark, ghost_light, brightness), own, ghost_own_colour);
}

// Repaints a shape, with a dark line just inside its edge: the contour may not reach beyond the vehicle.
template <typename Repaint>
Canvas outlined(const Canvas& shape, const Canvas& covered, double density, Repaint tone_of) {
    constexpr int ring_points = 24;
    std::array<std::pair<int, int>, ring_points> ring;
    for (int point = 0; point < ring_points; ++point) {
        const Vec2 offset = polar(edge_width * density, 360.0 * point / ring_points);
        ring[point] = {std::lround(offset.x), std::lround(offset.y)};
    }

    Canvas result(shape.width, shape.height);
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            const double opacity = opacity_at(shape, x, y) * (1 - opacity_at(covered, x, y));
            if (opacity == 0) continue;
            double inside = 1;
            for (const auto& [dx, dy] : ring) inside = std::min(inside, opacity_at(shape, x + dx, y + dy));
            result.at(x, y) = pixel_of(mixed(edge_tone, tone_of(shape.at(x, y)), inside), opacity);
        }
    }
    return result;
}

}  // namespace

Canvas contour_picture(const VehicleDrawing& vehicle, const Rect& box, double density) {
    const Canvas shape = render_markup(vehicle.markup, box, density);
    return outlined(shape, {}, density, [](std::uint32_t) { return contour_tone; });
}

Canvas slot_picture(const VehiclePiece& piece, const Rect& box, double density) {
    const Canvas covered = render_markup(piece.markup_in_front, box, density);
    return outlined(render_markup(piece.markup, box, density), covered, density, ghost_of);
}

void write_puzzle_pictures(const VehicleDrawing& vehicle, const fs::path& out) {
    const auto write = [&](const std::string& name, const Canvas& picture) {
        write_bytes(out / "transport" / vehicle.key / cat(name, "_0.png"), encode_png(picture, {picture_density}));
    };
    // What the puzzle draws smaller is made that much larger.
    const PuzzleLayout layout = puzzle_layout(vehicle);
    write(cat("spr_c_", vehicle.key), contour_picture(vehicle, layout.contour, picture_density / layout.scale));

    for (std::size_t number = 0; number < vehicle.pieces.size(); ++number) {
        const VehiclePiece& piece = vehicle.pieces[number];
        const double density = picture_density / (piece.index == 0 ? layout.scale : 1);
        write(cat("spr_pc_", vehicle.key, "_", number), slot_picture(piece, piece.box, density));
        write(cat("spr_p_", vehicle.key, "_", number), render_markup(piece.markup, piece.box, density));
    }
}

}  // namespace corvantis
