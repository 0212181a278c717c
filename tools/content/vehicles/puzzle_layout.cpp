#include "vehicles/puzzle_layout.h"

#include <fmt/format.h>

#include <array>

namespace corvantis {
namespace {

// The puzzle stands a contour's bottom on the lift, so wheels end as far below the lift's line as the anchor lies below
// the root. It treats a few vehicles differently, and their anchors make up for that.
struct Adjustment {
    std::string_view key;
    Vec2 best_anchor;
    double contour_shift = 0;  // to the right, without the skeleton
    double scale = 1;
};

constexpr std::array adjustments{
    Adjustment{"g4_seedbed_preparation", {30, 15}, 30, 0.9},
    Adjustment{"g5_truck", {0, -45}},
    Adjustment{"g27_pickup", {0, -50}},
    Adjustment{"g29_mechanical_brush_cutter", {0, -30}},
};

Adjustment adjustment_for(std::string_view key) {
    const auto found = std::ranges::find(adjustments, key, &Adjustment::key);
    return found == adjustments.end() ? Adjustment{} : *found;
}

// The vehicle along x or along y.
struct Extent {
    double skeleton_start = 0;
    double start = 0;  // of the contour, in its own size
    double end = 0;
    double shift = 0;
    double scale = 1;

    // The puzzle lays the picture's corner on that of the skeleton and the contour, both drawn at the root. So the
    // anchor decides how far the picture reaches from its middle; none if that would cut the vehicle off.
    std::optional<double> reach_from(double anchor) const {
        const double contour_start = std::round(start - anchor / scale);
        const double reach = anchor - shift - std::min(skeleton_start, contour_start);
        if (reach < -contour_start || reach < end - anchor / scale) return {};
        return reach;
    }

    double first_anchor_from(double anchor) const {
        while (!reach_from(anchor)) ++anchor;
        return anchor;
    }
};

}  // namespace

PuzzleLayout puzzle_layout(const VehicleDrawing& vehicle) {
    const auto [key, best, shift, scale] = adjustment_for(vehicle.key);
    // Measured about the anchor, where the picture's pixels will lie.
    const Rect contour = solid_box(fmt::format(R"svg(<g transform="scale({}) translate({} {})">{}</g>)svg", 1 / scale,
                                               -best.x, -best.y, vehicle.markup))
                             .moved(best / scale);
    const Extent across{vehicle.loaded_box.left, contour.left, contour.right, shift, scale};
    const Extent down{vehicle.loaded_box.top, contour.top, contour.bottom, 0, scale};

    const Vec2 anchor = vehicle.anchor.value_or(Vec2{across.first_anchor_from(best.x), down.first_anchor_from(best.y)});
    const auto reach_x = across.reach_from(anchor.x);
    const auto reach_y = down.reach_from(anchor.y);
    if (!reach_x || !reach_y) {
        throw SourceError(vehicle_source(vehicle.key), 1,
                          "the anchor lies above or to the left of the vehicle's middle");
    }
    return {anchor, Rect::around(anchor, Vec2{*reach_x, *reach_y} * (2 * scale)), scale};
}

std::string puzzle_rows(const VehicleDrawing& vehicle) {
    const Vec2 anchor = puzzle_layout(vehicle).anchor;
    std::vector<std::string> rows;
    for (auto piece = vehicle.pieces.rbegin(); piece != vehicle.pieces.rend(); ++piece) {
        const Vec2 offset = piece->centre - anchor;
        rows.push_back(fmt::format("{{{}, {}, {}, {}}}", piece->index, std::lround(offset.x), std::lround(offset.y),
                                   piece->depth));
    }
    return fmt::format("{{\"{}\", {}, {{{}}}}},", vehicle.key, rows.size(), fmt::join(rows, ", "));
}

}  // namespace corvantis
