/*
 * Turns the commands of a draw list into triangles and batches, leaving out patches that are out
 * of sight, transparent or painted over later, and the empty cells of large pictures. Mesh::build
 * feeds a command's patches in list order to a BatchBuilder, whose finish() appends the batch. The
 * builder writes straight into the mesh, so an opaque patch that fills the sight can throw away
 * what earlier commands left there. Batches point at the list's commands, so the list must outlive
 * their use.
 */
#include "runtime/graphics/mesh.h"

#include <algorithm>

#include "runtime/graphics/texture_data.h"

namespace corvantis {
namespace {

constexpr double cell_size = Coverage::cell_size;
// Beyond this many texture pixels to a screen pixel, plain filtering skips pixels and edges turn jagged.
constexpr double shrink_limit = 2.05;
// A smaller patch, in screen pixels, is filled sooner than it is cut up.
constexpr double least_area_to_cut = 96 * 96;

Rect bounds_of(const Corners& corners) {
    return Rect::at(corners[0], {}).including(corners[1]).including(corners[2]).including(corners[3]);
}

bool is_upright(const Corners& c) {
    return nearly(c[0].y, c[1].y) && nearly(c[1].x, c[2].x) && nearly(c[2].y, c[3].y) && nearly(c[3].x, c[0].x);
}

// The diagonals of a parallelogram share their middle, so the sums of opposite corners agree.
// position_of leaves out corner 2 and is right for such patches alone.
bool is_parallelogram(const Corners& c) { return distance(c[0] + c[2], c[1] + c[3]) < 0.01; }

Rect visible_area(const DrawState& state) {
    if (const auto* clip = std::get_if<shd_rectCutOut>(&state.shader)) return intersection(state.view, clip->v_rect);
    if (const auto* clip = std::get_if<shd_rectCutOutSmooth>(&state.shader)) {
        return intersection(state.view, clip->v_rect);
    }
    return state.view;
}

// Tests the upright box around the patch, so a turned patch may be kept although it misses the
// area, but one that reaches into it is not lost.
bool lands_in(const Rect& visible, const Patch& patch) {
    const Rect bounds = bounds_of(patch.corners);
    return !visible.empty() && !bounds.empty() && bounds.overlaps(visible);
}

std::span<const Patch> patches_of(const DrawList& list, const Command& command) {
    return std::span(list.patches).subspan(command.first, command.count);
}

// Shaders that turn opaque input into opaque output; the blur's five weights add up to 1. A shader
// wrongly added here makes add() discard things that should show through.
bool keeps_opacity(const Shader& shader) {
    return std::holds_alternative<std::monostate>(shader) || std::holds_alternative<shd_desaturateL>(shader) ||
           std::holds_alternative<shd_hrz_blur>(shader);
}

// Where a pixel of its texture lands when a parallelogram is drawn.
Vec2 position_of(const Patch& patch, Vec2 pixel) {
    // With a part from 10 to 30 across, pixel 15 lies a quarter of the way from corner 0 to corner
    // 1. An empty part would divide by zero.
    const Corners& c = patch.corners;
    return c[0] + (c[1] - c[0]) * ((pixel.x - patch.part.left) / patch.part.width()) +
           (c[3] - c[0]) * ((pixel.y - patch.part.top) / patch.part.height());
}

// The pixels of its texture that an upright patch shows inside an area.
Rect part_inside(const Patch& patch, const Rect& area) {
    // The reverse of position_of. A mirrored patch has a negative span, which `including` puts
    // right: a part from 0 to 100 drawn from x = 200 back to 0 has ratio -0.5, so an area from 0
    // to 50 shows pixels 75 to 100.
    const Vec2 from = patch.corners[0];
    const Vec2 span = patch.corners[2] - from;
    const Vec2 ratio{patch.part.width() / span.x, patch.part.height() / span.y};
    const auto pixel_at = [&](Vec2 point) { return patch.part.top_left() + scaled(point - from, ratio); };
    return intersection(patch.part,
                        Rect::at(pixel_at(area.top_left()), {}).including(pixel_at({area.right, area.bottom})));
}

Rect pixels_of(const Coverage::Range& cells) {
    return {cells.left * cell_size, cells.top * cell_size, cells.right * cell_size, cells.bottom * cell_size};
}

// What a range of cells holds.
struct Survey {
    Coverage::Range occupied;
    bool solid = true;
    bool gaps = false;
};

Survey survey(const Coverage& coverage, const Coverage::Range& cells) {
    // The box starts inside out: for columns 0 to 3 it begins as left 4, right 0, and an occupied
    // cell in column 2 makes that left 2, right 3. With no occupied cell it stays inside out,
    // which drawn_bounds tests for.
    Survey found{.occupied{cells.right, cells.bottom, cells.left, cells.top}};
    Coverage::Range& box = found.occupied;
    for (int row = cells.top; row < cells.bottom; ++row) {
        for (int column = cells.left; column < cells.right; ++column) {
            found.solid = found.solid && coverage.solid_at(column, row);
            if (coverage.empty_at(column, row)) {
                found.gaps = true;
            } else {
                box = {std::min(box.left, column), std::min(box.top, row), std::max(box.right, column + 1), row + 1};
            }
        }
    }
    return found;
}

class BatchBuilder {
public:
    // `sight` is the part of the command's view that is drawn.
    BatchBuilder(Mesh& mesh, const Command& command, Vec2 target, const Rect& sight)
        : mesh(mesh),
          state(command.state),
          texture(command.texture.get()),
          sight(sight),
          visible(intersection(visible_area(state), sight)),
          zoom(target.x / state.view.width()),
          texel(texture ? Vec2{1.0 / texture->size().width, 1.0 / texture->size().height} : Vec2{}),
          batch{.command = &command, .first = mesh.vertices.size()} {}

    void add(const Patch& patch) {
        if (!lands_in(visible, patch)) return;
        const Rect bounds = bounds_of(patch.corners);
        const auto alpha_is = [&patch](int alpha) {
            return std::ranges::all_of(patch.paints, [alpha](Pixel paint) { return paint.alpha == alpha; });
        };
        // Without blending, or as a mask, alpha 0 still changes the target, so such a patch has to
        // be drawn.
        if (alpha_is(0) && !transparency_counts()) return;

        const bool solid = alpha_is(255) && keeps_opacity(state.shader) && (!texture || is_solid(patch.part));
        // An upright patch fills its bounds, a turned one leaves corners open. A command's view is
        // stretched over the whole pass, so filling the sight hides earlier commands whatever
        // their views. This has to come before the patch adds its own vertices, which would be
        // thrown away too.
        if (solid && state.blend == Blend::normal && is_upright(patch.corners) &&
            intersection(bounds, sight) == sight) {
            forget_what_is_hidden();
        }
        batch.solid = batch.solid && solid;
        if (texture) {
            add_picture(patch, bounds.width() * bounds.height() * zoom * zoom);
        } else {
            emit(patch.corners, patch.paints, {});
        }
    }

    void finish() {
        batch.count = mesh.vertices.size() - batch.first;
        // One program draws the whole batch, so the look that covers the larger area wins.
        batch.shrunk = shrunk_area > plain_area;
        if (batch.count > 0) mesh.batches.push_back(batch);
    }

private:
    bool transparency_counts() const { return state.blend == Blend::none || state.blend == Blend::mask; }

    bool is_solid(const Rect& part) const {
        const Coverage& coverage = texture->coverage();
        const Coverage::Range cells = coverage.cells_of(part);
        if (intersection(part, texture->whole()) != part || part.empty()) return false;
        return coverage.solid_at(cells.left, cells.top) && survey(coverage, cells).solid;
    }

    void forget_what_is_hidden() {
        mesh.vertices.clear();
        mesh.batches.clear();
        // Resets `first` to 0 to match the emptied vertices, and `solid` to true, as see-through
        // patches that are gone no longer matter.
        batch = {.command = batch.command};
    }

    void add_picture(const Patch& patch, double area) {
        if (patch.part.empty()) return;
        const Corners& c = patch.corners;
        // Both directions must be reduced. At zoom 1, a part 300 pixels wide on an edge of 100
        // units passes, as 300 > 205.
        const bool shrunk = patch.part.width() > shrink_limit * zoom * distance(c[0], c[1]) &&
                            patch.part.height() > shrink_limit * zoom * distance(c[0], c[3]);
        (shrunk ? shrunk_area : plain_area) += area;
        if (!is_parallelogram(c)) return emit(c, patch.paints, patch.part);

        Rect part = intersection(patch.part, texture->whole());
        // Blur carries colour sideways into empty cells, and where transparency counts empty cells
        // change the target, so neither may be cut.
        if (area < least_area_to_cut || transparency_counts() || std::holds_alternative<shd_hrz_blur>(state.shader)) {
            return emit_part(patch, part);
        }
        const bool upright = is_upright(c);
        if (upright) part = intersection(part, part_inside(patch, visible));
        const Survey found = survey(texture->coverage(), texture->coverage().cells_of(part));
        // Slanted pieces would not meet exactly, so a turned picture stays whole.
        if (!upright || !found.gaps) return emit_part(patch, intersection(part, pixels_of(found.occupied)));
        for (int row = found.occupied.top; row < found.occupied.bottom; ++row) {
            emit_runs(patch, part, row, found.occupied);
        }
    }

    void emit_runs(const Patch& patch, const Rect& part, int row, const Coverage::Range& cells) {
        const Coverage& coverage = texture->coverage();
        // A run ends at an empty cell, which the loop's own step then skips. With cells 1, 2 and 4
        // of 0 to 4 filled, the pieces are 1 to 2 and 4; emit_part drops the empty run at 0.
        for (int column = cells.left; column < cells.right; ++column) {
            const int start = column;
            while (column < cells.right && !coverage.empty_at(column, row)) ++column;
            emit_part(patch, intersection(part, pixels_of({start, row, column, row + 1})));
        }
    }

    void emit_part(const Patch& patch, const Rect& part) {
        if (part.empty()) return;
        if (part == patch.part) return emit(patch.corners, patch.paints, part);
        Corners corners = corners_of(part);
        for (Vec2& corner : corners) corner = position_of(patch, corner);
        emit(corners, patch.paints, part);
    }

    void emit(const Corners& corners, const std::array<Pixel, 4>& paints, const Rect& part) {
        const Corners pixels = corners_of(part);
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            const Vec2 uv = scaled(pixels[corner], texel);
            mesh.vertices.push_back({static_cast<float>(corners[corner].x), static_cast<float>(corners[corner].y),
                                     static_cast<float>(uv.x), static_cast<float>(uv.y), paints[corner]});
        }
    }

    Mesh& mesh;
    const DrawState& state;
    Texture* texture;
    Rect sight;
    Rect visible;
    double zoom;  // screen pixels per unit
    Vec2 texel;
    Batch batch;
    double plain_area = 0;
    double shrunk_area = 0;
};

}  // namespace

void Mesh::build(const DrawList& list, Vec2 target, const std::optional<Rect>& only) {
    vertices.clear();
    batches.clear();
    for (const Command& command : list.commands) {
        const Rect& view = command.state.view;
        if (view.empty()) continue;
        // A curve's points are made in the vertex shader, so its batch has no vertices, and its
        // faded rim needs blending.
        if (command.curve) {
            batches.push_back({.command = &command, .solid = false});
            continue;
        }
        // With a view 800 units wide on 1600 pixels this is 0.5, so an `only` that starts at pixel
        // 200 starts 100 units into the view.
        const Vec2 units_per_pixel{view.width() / target.x, view.height() / target.y};
        const Rect sight =
            only ? intersection(view, Rect::at(view.top_left() + scaled(only->top_left(), units_per_pixel),
                                               scaled(only->size(), units_per_pixel)))
                 : view;
        BatchBuilder builder(*this, command, target, sight);
        for (const Patch& patch : patches_of(list, command)) builder.add(patch);
        builder.finish();
    }
}

std::optional<Rect> drawn_bounds(const Command& command, const Patch& patch) {
    const Rect whole = bounds_of(patch.corners);
    const DrawState& state = command.state;
    const Texture* texture = command.texture.get();
    const Coverage* coverage = texture ? texture->known_coverage() : nullptr;
    if (!coverage || state.blend == Blend::none || state.blend == Blend::mask ||
        std::holds_alternative<shd_hrz_blur>(state.shader) || !is_parallelogram(patch.corners)) {
        return whole;
    }
    const Rect part = intersection(patch.part, texture->whole());
    if (part.empty()) return whole;
    const Coverage::Range occupied = survey(*coverage, coverage->cells_of(part)).occupied;
    if (occupied.right <= occupied.left || occupied.bottom <= occupied.top) return std::nullopt;
    // Filtering reaches a picture's pixel beyond the last cell that holds anything.
    const Rect cells = pixels_of(occupied);
    const Rect reach = intersection(part, {cells.left - 1, cells.top - 1, cells.right + 1, cells.bottom + 1});
    Corners corners = corners_of(reach);
    for (Vec2& corner : corners) corner = position_of(patch, corner);
    return bounds_of(corners);
}

// Renderer prepares the textures of commands that pass here. Mesh::build culls with the same
// lands_in on an area no larger than this one, so a picture that gets vertices has its texture. A
// stricter test here would break that.
bool in_sight(const DrawList& list, const Command& command) {
    if (command.state.view.empty()) return false;
    if (command.curve) return true;
    const Rect visible = visible_area(command.state);
    return std::ranges::any_of(patches_of(list, command),
                               [&visible](const Patch& patch) { return lands_in(visible, patch); });
}

}  // namespace corvantis
