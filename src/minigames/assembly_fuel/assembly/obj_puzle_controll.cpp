/*
 * Runs the puzzle from dealing the parts to lowering the lift. Creation goes in a fixed order: the
 * vehicle sets the anchor, the slots are placed from it, and the pieces take their depth from the
 * slots. After that the hint timer drives the help, and each piece that comes to rest calls back
 * so that the bar can close its gap. When no loose piece is left, a short alarm leads to the end,
 * where the vehicle takes over.
 */
#include "minigames/assembly_fuel/assembly/obj_puzle_controll.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "minigames/assembly_fuel/assembly/obj_puzle_el.h"
#include "minigames/assembly_fuel/assembly/obj_puzle_part.h"
#include "minigames/assembly_fuel/assembly/obj_puzle_ts.h"
#include "minigames/assembly_fuel/assembly/puzzle_tables.h"
#include "minigames/common/vehicle.h"
#include "runtime/base/log.h"
#include "runtime/base/random.h"
#include "runtime/graphics/draw.h"
#include "runtime/world/queries.h"
#include "services/adverts/banner.h"
#include "shell/kit/display/room_change.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/display/view.h"
#include "shell/kit/sound/obj_fsnd.h"
#include "shell/kit/stages/stage_tables.h"
#include "shell/kit/state/settings.h"

namespace corvantis {
namespace {

// The setting stays zero until a puzzle has been finished, so leaving the first one early brings
// the demonstration again.
constexpr std::string_view tutorial_key = "tutor_puzzle";
constexpr int first_run_delay = 10;
constexpr int end_delay_frames = 15;
constexpr double bar_hide_speed = 10;

constexpr double slot_ahead = 45;  // of its row's depth
constexpr double piece_behind_slot = 10;

// Part numbers run against the table: of 6 parts, number 0 is in row 5 and number 5 in row 0. The
// number must be below the count of parts.
const PartRow& row_of(std::string_view transport, int part_number) {
    return get_puzzle_pack(transport)[get_parts_num(transport) - 1 - part_number];
}

double part_scale(std::string_view transport, int index) { return index == 0 ? get_puzzle_fit(transport).scale : 1; }

}  // namespace

// On the reference screen the first row stands at 170, and the fourth waits just out of sight below. A taller screen
// keeps the rows that way to its bottom edge, a whole row more in sight once there is room, so that no piece is cut.
Vec2 side_bar::place(int pos) {
    constexpr double reference_first_row = 170;
    // A view 60 taller than the reference moves the first row to 170 + 60 - 0 = 230. At 100 taller
    // a whole pitch is taken off, 170 + 100 - 160 = 110, and one more row comes into sight.
    const double taller_by = std::max(0.0, std::floor(view().bottom - ref_height));
    const double first_row = reference_first_row + taller_by - pitch * std::floor((taller_by + pitch / 2) / pitch);
    return {view_x() + width / 2, first_row + pitch * pos};
}

void obj_puzle_controll::on_create() {
    MiniGame::on_create();
    randomize();
    active = setting().is_zero(tutorial_key);
    transport = get_name_ts();
    // Without parts there is nothing to deal, so the room is left before a vehicle, slot or piece
    // is created.
    if (get_parts_num(transport) == 0) {
        log_line("no puzzle for the vehicle \"", transport, "\"");
        return room_goto_ext(rm_menu, Transition::fade, Sprites::clear);
    }

    const std::vector<int> order = deal_parts();
    vehicle = create<obj_puzle_ts>({512, 288}, transport, load_picture("c", "", "spr_contour"));
    create_slots();
    for (int pos = 0; pos < std::ssize(order); ++pos) create_piece(order[pos], pos);
    draw_banner_bar = show_banner(vehicle->box());

    if (active) {
        set_hint_timer(first_run_delay);
    } else {
        snd_lfplay(vehicle_phrase("ph_lets_assemble", transport));
        restart_hint_timer();
    }
    report_level("enter");
}

std::vector<int> obj_puzle_controll::deal_parts() const {
    std::vector<int> order(get_parts_num(transport));
    std::iota(order.begin(), order.end(), 0);
    shuffle(order);
    if (active) {
        const auto shown = get_tutor_puzzle(global().cur_chapter);
        // The part to be demonstrated goes to the top row, the one row show_hint looks at while
        // `active` is set. The others keep their shuffled order.
        std::stable_partition(order.begin(), order.end(), [shown](int part_number) { return part_number == shown; });
    }
    return order;
}

void obj_puzle_controll::create_slots() const {
    const int parts = get_parts_num(transport);
    for (int i = 0; i < parts; ++i) {
        const PartRow& row = row_of(transport, i);
        const Vec2 place = vehicle->anchor + row.offset();
        const auto slot = create_at_depth<obj_puzle_el>(place, row.depth - slot_ahead, row.index);
        slot->set_sprite(load_picture("pc", cat("_", i), cat("spr_partC_", i)));
        slot->set_scale(part_scale(transport, row.index));
        // The last number is the small wheel and the one before it the big wheel. Pictures 60 and
        // 80 wide give a scale of 0.75.
        if (i == parts - 1 && is_wheel_vehicle(transport)) {
            slot->scale_el = part_picture(i).width() / part_picture(i - 1).width();
        }
    }
}

void obj_puzle_controll::create_piece(int part_number, int pos) {
    const int index = row_of(transport, part_number).index;
    // Wheel pieces all carry the big wheel's picture, so that those of one index look alike and
    // can go to either slot. A piece shrinks only when it nears the small wheel's slot.
    const bool wheel = is_wheel_vehicle(transport) && index >= wheel_index;
    const int big_wheel = get_parts_num(transport) - 2;

    obj_puzle_part::Part part{.ind = index,
                              .picture = part_picture(wheel ? big_wheel : part_number),
                              .full_scale = part_scale(transport, index)};
    // The slots must exist by now, or the piece keeps a placed depth of 0. A row of depth 100 has
    // its slot at 55 and its placed piece at 65.
    for (const obj_puzle_el& slot : each<obj_puzle_el>()) {
        if (slot.ind == index) part.tar_depth = slot.depth + piece_behind_slot;
    }
    create<obj_puzle_part>(side_bar::place(pos), *this, part, pos);
}

Sprite obj_puzle_controll::load_picture(std::string_view kind, std::string_view number,
                                        std::string_view cache_name) const {
    return loadSprite(cat("transport/", transport, "/spr_", kind, "_", transport, number, "_0.png"), cache_name);
}

Sprite obj_puzle_controll::part_picture(int part_number) const {
    return load_picture("p", cat("_", part_number), cat("spr_part_", part_number));
}

void obj_puzle_controll::on_hint_timer() {
    // Each call flips the flag, so hints with a phrase and hints without one take turns. After a
    // phrase, showing the hint is left to the callback.
    if (std::exchange(say_smth, !say_smth)) {
        snd_lfplay(hint_phrase(), then_show_hint());
    } else {
        show_hint();
    }
}

std::string obj_puzle_controll::hint_phrase() const {
    if (!setting().is_zero(tutorial_key)) return "ph_light_tutor_puzzle_2";
    if (active) return random_phrase("ph_light_tutor_auto_puzzle_", 2);
    return random_phrase(choose({"ph_light_tutor_puzzle_", "ph_continue_"}), 4);
}

void obj_puzle_controll::show_hint() {
    // Restarted before the search, so that the next hint comes even if no piece or slot is found
    // now.
    restart_hint_timer();
    const int rows = active ? 1 : side_bar::rows_in_sight;
    const auto piece =
        first<obj_puzle_part>([rows](const obj_puzle_part& part) { return part.loose() && part.pos < rows; });
    const auto slot = piece ? piece->slot() : Ref<obj_puzle_el>{};
    if (!slot) return;

    // The demonstration is used up here, after the slot is known to exist; an earlier return
    // leaves it still to come.
    const HintMode mode = std::exchange(active, false) ? HintMode::demonstration : HintMode::hint;
    help_drag(piece->position, slot->position, mode, piece);
}

// Numbers the loose pieces anew from 0. If the piece from row 1 of 4 has been placed, rows 2 and 3
// become 1 and 2, and row 0 is not disturbed.
void obj_puzle_controll::piece_arrived() {
    int pos = 0;
    for (obj_puzle_part& piece : each<obj_puzle_part>()) {
        if (!piece.loose()) continue;

        if (piece.pos != pos) piece.move_up_to(pos);
        ++pos;
    }
    if (pos == 0) set_alarm(end_delay, end_delay_frames);
}

bool obj_puzle_controll::first_run() { return setting().is_zero(tutorial_key); }

void obj_puzle_controll::on_alarm(int alarm) { alarm == end_delay ? finish() : MiniGame::on_alarm(alarm); }

void obj_puzle_controll::finish() {
    destroy_all<obj_puzle_el>();
    bar_hide = true;
    // From here on first_run() is false, which also changes how pieces behave at a pause.
    setting().set_and_save(tutorial_key, 1);
    speak_praise();
    vehicle->lower_lift();
}

void obj_puzle_controll::on_step() {
    release_all_if_suspended();
    // A width of 170 is gone after 17 steps, and on_draw then leaves the bar out.
    if (bar_hide) bar_width = std::max(0.0, bar_width - bar_hide_speed);
}

// The bar is a cabinet of the workshop, one cubby to a row, stacked past both edges of the screen. When it narrows
// it slides out to the left, so that it is never squeezed.
void obj_puzle_controll::draw_side_bar() const {
    const Sprite cubby = loadSprite("game_puzzle/side_bar.png", "spr_side_bar");
    // The cubby keeps its size and only its middle moves: at a bar width of 70 it stands 100
    // further left than at 170.
    const double middle = view_x() + bar_width - side_bar::width + cubby.size().x / 2;
    std::vector<Vec2> rows;
    for (int pos = -2; side_bar::place(pos).y - side_bar::pitch / 2 < view().bottom; ++pos) {
        const double row = side_bar::place(pos).y;
        if (row + side_bar::pitch / 2 > view().top) rows.push_back({middle, row});
    }
    draw_sprite_at_each(cubby, 0, {}, rows);
}

void obj_puzle_controll::on_draw() {
    if (bar_width > 0) draw_side_bar();
    if (!draw_banner_bar) draw_banner_placeholder();
}

}  // namespace corvantis
