/*
 * Edits a working copy of the combination numbers, arr_combs, which is filled from the built-in
 * table on creation and reaches the table file only through save(). The flag wind decides whether
 * presses and drawing go to the small panel or to the full editor. A press may open a chooser;
 * while it is held, on_step() keeps drop_selected on the choice under the pointer, and
 * on_release() applies that choice and closes the chooser. Pressing and drawing take their areas
 * from the same functions, cell() and choices(), so what is seen is what is hit.
 */
#include "devtools/editors/obj_fuel_dev.h"

#include "devtools/developer_drawing.h"
#include "devtools/editors/table_file.h"
#include "devtools/menus/obj_btn_dev.h"
#include "minigames/assembly_fuel/fuel/fuel_colours.h"
#include "minigames/assembly_fuel/fuel/obj_fuel_controller.h"
#include "minigames/assembly_fuel/fuel/obj_fuel_pistol.h"
#include "minigames/assembly_fuel/fuel/tank_tables.h"
#include "runtime/device/device.h"
#include "runtime/files/files.h"
#include "runtime/graphics/draw.h"
#include "runtime/world/queries.h"
#include "runtime/world/world.h"
#include "shell/kit/stages/stage_tables.h"
#include "shell/kit/state/globals.h"
#include "shell/kit/support/debug_log.h"

namespace corvantis {
namespace {

constexpr Vec2 square{100, 100};
constexpr Rect house_button = Rect::at({0, 0}, square);
constexpr Rect save_button = Rect::at({824, 0}, square);
constexpr Rect close_button = Rect::at({924, 0}, square);
constexpr int fewest_taps = 2;
constexpr int most_taps = 5;
constexpr std::string_view table = "get_fuel_color_num";

// Seven squares of 100 to a row with gaps of 20. Stage 8 is row 1, column 1, so its corner is at
// (140, 270).
Rect cell(int stage) { return Rect::at(grid_place({20, 150}, {120, 120}, 7, stage), square); }

std::string get_trans_name(int house, int stage) { return short_key(get_name_ts(house, stage)); }

std::vector<std::vector<int>> built_combinations() {
    std::vector<std::vector<int>> houses;
    // Rows are appended in the order of house_list but read back by house number, so house_list
    // has to run 0, 1, 2 and so on without gaps.
    for (const int house : house_list) {
        std::vector<int>& stages = houses.emplace_back();
        for (int stage = 0; stage < get_stages_cnt(house); ++stage) stages.push_back(get_fuel_color_num(house, stage));
    }
    return houses;
}

}  // namespace

void obj_fuel_dev::on_create() {
    depth = -1000;
    // The current chapter need not be a house. Falling back to wheat keeps isl_selected a valid
    // index into arr_combs.
    isl_selected = is_house(global().cur_chapter) ? global().cur_chapter : wheat;
    arr_combs = built_combinations();
    set_expanded(false);
    magic = gradient_label("magic",
                           {rgb_to_bgr(0x0000FF), rgb_to_bgr(0xFF0000), rgb_to_bgr(0xFFFF00), rgb_to_bgr(0x808000)});
}

void obj_fuel_dev::on_room_end() {
    // The label is made only in on_create(), so a persistent room, which keeps its instances, must
    // keep the surface as well.
    if (!room_persistent()) magic.free();
}

void obj_fuel_dev::set_expanded(bool expanded) {
    wind = expanded;
    position = expanded ? Vec2{512, 288} : start_position;
    // The mask grows from 100 to 10000 units a side, so the open editor takes presses anywhere on
    // the screen, not just near its centre.
    set_mask(Rect::around({}, square * (expanded ? 100 : 1)));
}

void obj_fuel_dev::on_press() {
    if (chooser != Chooser::none) return;

    // on_step() changes this only while the pointer is over a choice, so a release that never
    // touched one takes index 0: house 0, or two taps.
    drop_selected = 0;
    wind ? press_editor() : press_panel();
}

void obj_fuel_dev::press_panel() {
    // The half above the black line that draw_panel() draws opens the tap counts; the half below
    // it opens the editor.
    if (mt_mouse.y <= position.y) {
        chooser = Chooser::tap_count;
    } else {
        set_expanded(true);
    }
}

void obj_fuel_dev::press_editor() {
    if (save_button.contains(mt_mouse)) return save();
    if (close_button.contains(mt_mouse)) return set_expanded(false);
    // No return is needed here: the button ends at y 100 and the cells start at y 150, so one
    // press cannot hit both.
    if (house_button.contains(mt_mouse)) chooser = Chooser::house;

    for (int stage = 0; stage < get_stages_cnt(isl_selected); ++stage) {
        // Swaps 0 and 1. The cell shows the number plus one, so the user sees 1 and 2.
        if (cell(stage).contains(mt_mouse)) arr_combs[isl_selected][stage] ^= 1;
    }
}

std::vector<Rect> obj_fuel_dev::choices() const {
    std::vector<Rect> areas;
    if (chooser == Chooser::tap_count) {
        // Four rows, for 2 to 5 taps, going down from the middle of the panel. The row index plus
        // fewest_taps is the count.
        for (int row = 0; row <= most_taps - fewest_taps; ++row) {
            areas.push_back(Rect::at(position + Vec2{-50, 50.0 * row}, {100, 50}));
        }
    } else if (chooser == Chooser::house) {
        for (const int house : house_list) {
            // Houses 0 and 1 stand under the house button at y 100 and 200, and house 2 opens the
            // next column at (100, 100). House 4 gets column 1 and y 100 + 400 - 200 = 300.
            const int column = (house + 1) / 3;
            areas.push_back(Rect::at({100.0 * column, 100.0 + 100 * house - 200 * column}, square));
        }
    }
    return areas;
}

void obj_fuel_dev::on_step() {
    // The tap counts go by the pointer's height alone.
    const Vec2 pointer = chooser == Chooser::tap_count ? Vec2{position.x, mt_mouse.y} : mt_mouse;
    for (int index = 0; const Rect& area : choices()) {
        if (area.contains(pointer)) drop_selected = index;
        ++index;
    }
}

void obj_fuel_dev::on_release() {
    // The index of the choice serves directly as the house number, which again relies on the order
    // of house_list.
    if (chooser == Chooser::house) isl_selected = drop_selected;
    if (chooser == Chooser::tap_count) {
        for (obj_fuel_controller& station : each<obj_fuel_controller>()) {
            station.dev_tap_cnt = fewest_taps + drop_selected;
        }
    }
    chooser = Chooser::none;
}

void obj_fuel_dev::save() const {
    // A stage without a row borrows a later house's, so after any change every stage gets its own.
    const bool as_built = arr_combs == built_combinations();
    std::vector<TableRow> rows;
    for (const int house : house_list) {
        for (int stage = 0; const int combination : arr_combs[house]) {
            // House 1, stage 3 with combination 0 becomes the row "case stage_key(1, 3): return
            // 0;". The stage counter advances inside the key.
            rows.push_back({cat("stage_key(", house, ", ", stage++, ")"), cat(combination), as_built});
        }
    }
    // save_table_rows() has already told the user why it failed.
    if (!save_table_rows(table, rows)) return;

    sd("\nsave get_fuel_color_num(): \n\n", read_file(table_file(table)).value_or(""), "\n");
    device().show_message("Svaed!");
}

bool obj_fuel_dev::running(int stage) const { return stage_is(isl_selected, stage); }

Colour obj_fuel_dev::tank_colour(int stage) const {
    // The running stage's as the station has it.
    const auto top_pistol = first<obj_fuel_pistol>([](const obj_fuel_pistol& pistol) { return pistol.ind == 0; });
    // Without a pistol whose ind is 0, or with a colour index past the end of fuel_colors, the
    // running stage gets its colour the way the other stages do.
    if (running(stage) && top_pistol && top_pistol->dev_active_color < std::ssize(fuel_colors)) {
        return fuel_colors.at(top_pistol->dev_active_color);
    }
    return get_bak_position(get_trans_name(isl_selected, stage)).colour;
}

void obj_fuel_dev::on_draw_end() {
    wind ? draw_editor() : draw_panel();
    draw_choices();
}

void obj_fuel_dev::draw_panel() const {
    const auto station = first<obj_fuel_controller>();
    draw_rectangle(box(), colours::white);
    draw_line(position - Vec2{50, 0}, position + Vec2{50, 0}, colours::black);
    draw_label(position - Vec2{0, 25}, cat("t_cnt: ", station ? station->dev_tap_cnt : 0), colours::black);

    draw_surface(magic, {.position = position + Vec2{0, 25} - magic.size() * 0.5});
}

void obj_fuel_dev::draw_editor() const {
    draw_rectangle(camera(), grey);
    for (const auto& [button, label] : {std::pair{close_button, "X"}, {save_button, "Save"}}) {
        draw_box(button, colours::black);
        draw_label(button.centre(), label, colours::white);
    }
    draw_box(house_button, grey);
    draw_label(house_button.centre(), cat("bld ", isl_selected), purple);
    draw_label({512, 125}, "island: " + get_name_chapter(isl_selected), purple);
    for (int stage = 0; stage < get_stages_cnt(isl_selected); ++stage) draw_cell(stage);
}

void obj_fuel_dev::draw_cell(int stage) const {
    const Rect area = cell(stage);
    const int combination = arr_combs[isl_selected][stage];

    draw_box(area, grey);
    // Compared with the built-in value and not with the file, so saving alone does not remove the
    // outline.
    if (combination != get_fuel_color_num(isl_selected, stage)) {
        draw_rectangle_outline(Rect::around(area.centre(), square + Vec2{6, 6}), colours::red);
    }
    draw_disc({area.right, area.top}, 10, tank_colour(stage));
    const std::string label = cat(area.contains(mouse_position()) ? "> " : "", '"', get_trans_name(isl_selected, stage),
                                  "\" ", combination + 1, running(stage) ? " now" : "");
    draw_text(label, {.size = 14}, {.position = area.top_left() + Vec2{50, 14}, .tint = purple});

    Rect band = Rect::at(area.top_left(), {100, 25});
    for (const Colour pistol : get_fuel_color_nabor(tank_colour(stage), combination)) {
        // Moved before drawing, so the first band starts 25 below the cell's top and leaves the
        // strip with the label free. Three bands fill the rest.
        band = band.moved({0, 25});
        draw_rectangle(band, pistol);
    }
}

void obj_fuel_dev::draw_choices() const {
    for (int index = 0; const Rect& area : choices()) {
        // The first choice is lit from the start, which matches what a release would take.
        draw_box(area, index == drop_selected ? colours::green : grey);
        draw_label(area.centre(), cat(chooser == Chooser::tap_count ? fewest_taps + index : index), purple);
        ++index;
    }
}

}  // namespace corvantis
