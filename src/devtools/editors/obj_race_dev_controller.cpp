/*
 * Keeps a picture and a profile for each road piece and lets the pointer edit the selected one.
 * Points are stored in the picture's own coordinates; to_room() converts them for drawing and hit
 * tests, and to_local() converts the pointer back. Presses only choose a piece or a point, while
 * on_step() does the continuous work of zooming, panning and dragging. Nothing is written until F
 * is pressed, and then every piece is written, not just the selected one.
 */
#include "devtools/editors/obj_race_dev_controller.h"

#include "devtools/developer_drawing.h"
#include "devtools/editors/table_file.h"
#include "minigames/loading_race_parade/race/road/road_tables.h"
#include "runtime/device/device.h"
#include "runtime/device/input.h"
#include "runtime/graphics/draw.h"
#include "runtime/world/world.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/display/view.h"
#include "shell/kit/support/debug_log.h"

namespace corvantis {
namespace {

constexpr std::string_view race_redact_names[] = {roads::depot, roads::flat,   roads::ramp,
                                                  roads::hill,  roads::valley, roads::humps,
                                                  roads::mud,   roads::bumps,  roads::high_hill};
constexpr double zoom_step = 0.05;
constexpr double grab_radius = 5;

// Judged as it will be written, to two decimals.
bool can_be_driven(const std::vector<Vec2>& profile) {
    // Points at x 12.504 and 12.501 both round to 1250 hundredths and would be written as the same
    // x, so such a pair is refused.
    const auto no_further = [](Vec2 left, Vec2 right) { return std::round(right.x * 100) <= std::round(left.x * 100); };
    return !profile.empty() && std::ranges::adjacent_find(profile, no_further) == profile.end();
}

}  // namespace

void obj_race_dev_controller::on_create() {
    mt_global = true;
    set_scale(need_scale);
    for (const std::string_view name : race_redact_names) {
        // The number of pieces so far makes the sprite name unique: 0 for the first, 1 for the
        // next.
        const Sprite picture = loadSprite(road_picture(name), cat("spr_road_ind_", pieces.size()));
        if (name == roads::depot && picture != spr_gear()) picture.set_origin({picture.width(), picture.height() / 2});

        std::vector<Vec2> points = get_race_road_points(name);
        // A traced profile is treated like a loaded one from here on, so the next save writes it
        // to the table too.
        pieces.push_back({name, picture, points.empty() ? trace_profile(picture) : std::move(points)});
    }
}

Rect obj_race_dev_controller::name_box(std::size_t piece) const {
    const Vec2 size = text_size(pieces[piece].name, font0);
    return Rect::at({view_x(), 50.0 * static_cast<double>(piece + 1) - size.y / 2}, size);
}

std::optional<std::size_t> obj_race_dev_controller::point_under_pointer() {
    for (std::size_t point = 0; point < profile().size(); ++point) {
        // Measured in the room after conversion, so a point is as easy to grab at any zoom. Where
        // points overlap, the earlier one wins.
        if (distance(to_room(profile()[point]), mouse_position()) <= grab_radius) return point;
    }
    return std::nullopt;
}

void obj_race_dev_controller::on_global_press() {
    point_change.reset();
    for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
        if (!name_box(piece).contains(mt_mouse)) continue;

        race_selected = piece;
        // Names go before points: a press on the list never grabs a point that lies behind it.
        return;
    }
    point_change = point_under_pointer();
}

void obj_race_dev_controller::on_wheel(int notches) {
    // The floor of 0.05 keeps the scale from reaching zero or turning the picture over.
    need_scale = std::max(zoom_step, need_scale + zoom_step * notches);
}

// Without this the first step of panning would jump by the distance from where the last pan ended.
void obj_race_dev_controller::on_middle_press() { pre_mpos = mouse_position(); }

void obj_race_dev_controller::on_key_press(Key key) {
    if (key == Key::del) delete_point();
    if (key == character_key('F')) save();
}

void obj_race_dev_controller::delete_point() {
    // The index would point to another point, or past the end, once the erase has shifted the
    // profile, and on_step() writes through it.
    point_change.reset();
    if (const auto point = point_under_pointer())
        profile().erase(profile().begin() + static_cast<std::ptrdiff_t>(*point));
}

void obj_race_dev_controller::save() const {
    std::vector<TableRow> rows;
    for (const Piece& piece : pieces) {
        // Checked while the rows are being gathered, so one bad piece stops the save before the
        // file is touched.
        if (!can_be_driven(piece.profile)) {
            return device().show_message(
                cat("Nothing was saved: ", piece.name, " needs points that run from left to right"));
        }
        rows.push_back({name_literal(piece.name), cat("{", points_literal(piece.profile), "}")});
    }
    if (!save_table_rows("get_race_road_points", rows)) return;

    for (const TableRow& row : rows) sd("save race points: case ", row.key, ": return ", row.value, ";");
}

void obj_race_dev_controller::on_step() {
    // Covers 30% of the remaining way each step: from 0.5 towards 1 it goes to 0.65, then 0.755.
    set_scale(std::lerp(scale.x, need_scale, 0.3));
    if (input().middle_held()) position += mouse_position() - std::exchange(pre_mpos, mouse_position());
    // Comes after zoom and pan, so the point is placed with this step's scale and position and
    // stays under the pointer.
    if (point_change) profile()[*point_change] = to_local(mouse_position());
}

void obj_race_dev_controller::on_draw() {
    // The picture may hide the list, which a zoomed picture covers anyway.
    for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
        const bool selected = piece == race_selected;
        draw_rectangle(name_box(piece), selected ? grey : colours::black);
        draw_label(name_box(piece).centre(), pieces[piece].name, selected ? colours::green : colours::white);
    }

    draw_sprite(pieces[race_selected].picture, 0, placement());
    for (std::size_t point = 0; point < profile().size(); ++point) {
        // With nothing being dragged the optional is empty and equals no index, so every point is
        // red.
        draw_circle(to_room(profile()[point]), grab_radius, point == point_change ? colours::green : colours::red);
        if (point > 0) draw_line(to_room(profile()[point - 1]), to_room(profile()[point]), colours::red);
    }
}

std::vector<Vec2> trace_profile(const Sprite& picture) {
    const Rect opaque = picture.box();
    std::vector<Vec2> points;
    // Columns start 10 inside the left edge and are 25 apart: a box from 0 to 60 is probed at 10
    // and 35.
    for (Vec2 probe{opaque.left + 10, 0}; probe.x < opaque.right; probe.x += 25) {
        probe.y = opaque.top;
        while (probe.y < opaque.bottom && !picture.covers(probe)) probe.y += 5;
        // A column in which no probe hits the picture adds no point, so an empty picture gives an
        // empty profile, which save() refuses.
        if (probe.y < opaque.bottom) points.push_back(probe + Vec2{0, 50});
    }
    return points;
}

}  // namespace corvantis
