/*
 * Moves one piece between the bar, the finger or hint hand, and its slot. `md` marks it as held
 * and `busy` as placed, and busy is set at the snap, before the piece has arrived. Both flights,
 * into the slot and back to the bar, end in on_path_end, where busy tells them apart. Each step
 * first follows the finger and then settles the size, so that a snap freezes the size the piece
 * has at that spot.
 */
#include "minigames/assembly_fuel/assembly/obj_puzle_part.h"

#include "minigames/assembly_fuel/assembly/obj_puzle_el.h"
#include "minigames/common/held_tools.h"
#include "runtime/device/device.h"
#include "runtime/device/input.h"
#include "runtime/graphics/draw.h"
#include "runtime/particles/particles.h"
#include "runtime/world/queries.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/sound/snd.h"
#include "shell/kit/state/globals.h"
#include "shell/kit/support/maths.h"

namespace corvantis {
namespace {

// In the bar a piece is grabbed anywhere in its row, however thin it is.
constexpr Rect spr_mask_puzzle = Rect::around({}, {side_bar::width, side_bar::pitch});
constexpr double reduced_touch_scale = 0.8;

constexpr double bar_depth = -10;
constexpr double held_ahead = 100;
constexpr double hinted_depth = -1100;

constexpr double moved_out_at = 50;
constexpr double grown_at = 130;
constexpr double shrinks_within = 200;
constexpr double snaps_within = 120;

constexpr double snap_speed = 14;
constexpr double bar_speed = 10;

}  // namespace

void obj_puzle_part::on_create() {
    set_sprite(part.picture);
    draw_scale = bar_scale = sprite_scale_box(side_bar::picture_box, part.picture);
    // Narrows the touch area of a part that is shown reduced; the drawn size is kept apart in
    // draw_scale.
    if (part.full_scale < 1) set_scale(reduced_touch_scale);
    banner = banner_by_density();
    rest_in_bar();
}

Ref<obj_puzle_el> obj_puzle_part::slot() const {
    return first<obj_puzle_el>([this](const obj_puzle_el& slot) { return slot.ind == ind; });
}

void obj_puzle_part::on_press() {
    if (busy) return;

    destroy_all<obj_help_drag>();
    report_level("start_tap_" + report_name());
    child_acted();
    // A piece in flight can't be caught, nor a second one taken while another is held. The press
    // still counts as the child's action and removes the hint hand.
    if (on_path() || exists<obj_puzle_part>(&obj_puzle_part::md)) return;

    grab();
    snd(Sound::pick_up);
    puzzle->stop_hint_timer();
    clear_mask();
}

void obj_puzle_part::on_release() {
    if (md) go_home();
}

// The finger will lift unheard. A demonstrating hand may keep its piece, and so may a child who is still learning.
void obj_puzle_part::on_pausing() {
    if (mt_devId_p && !obj_puzle_controll::first_run()) release();
}

// Back from the pause: the finger that held the piece may have lifted meanwhile, unheard.
void obj_puzle_part::on_room_start() {
    if (!mt_devId_p || input().finger(*mt_devId_p).held) return;

    mt_devId_p.reset();
    release();
}

void obj_puzle_part::on_step() {
    // A placed piece keeps the size it had when it snapped.
    if (busy) return;

    follow_finger();
    // The flag is touched only beyond 50 units, so each trip out of the bar is reported once,
    // until rest_in_bar clears it.
    if (position.x > start_position.x + moved_out_at && !std::exchange(send_event_cheker, true)) {
        report_level("start_move_" + report_name());
    }
    if (!bol) grow();
    shrink_near_small_wheel();
    if (!md) return;

    depth = part.tar_depth - held_ahead;
    if (global().auto_puzzle) try_to_snap();
}

void obj_puzle_part::grow() {
    // The size depends on how far the piece is to the right of its bar place, not on time, so it
    // shrinks again on the way back.
    draw_scale = std::lerp(bar_scale, part.full_scale, lecf(0, grown_at, position.x - start_position.x));
}

void obj_puzle_part::shrink_near_small_wheel() {
    const auto small = first<obj_puzle_el>([this](const obj_puzle_el& slot) {
        return slot.ind == ind && slot.scale_el != 1 && distance(position, slot.position) < shrinks_within;
    });
    bol = static_cast<bool>(small);
    // With scale_el 0.75 the piece is drawn at 0.9 from 180 units away and at 0.75 from 150
    // inwards. It thus has its final size before the snap distance of 120.
    if (small) draw_scale = std::max(small->scale_el, distance(position, small->position) / shrinks_within);
}

void obj_puzle_part::try_to_snap() {
    // The nearest slot of any index decides: if a foreign one is closer, the piece does not snap,
    // even with its own slot in range.
    const auto slot = nearest<obj_puzle_el>(position);
    if (!slot || slot->ind != ind || distance(position, slot->position) >= snaps_within) return;

    report_level(report_name());
    report_level("hint_num_" + report_name(), help_cnt);
    child_acted();
    snd(Sound::snap_in);
    md = false;
    busy = true;
    // Nudged by one unit so that move_to has a way to cover; the arrival is handled at the path's
    // end. go_home does the same.
    if (position == slot->position) position.x -= 1;
    move_to(slot->position, snap_speed);
    // The slot goes at the snap, not on arrival, so no other piece can aim for it meanwhile.
    slot->destroy();
}

void obj_puzle_part::go_home() {
    md = false;
    snd(Sound::put_down);
    if (position == start_position) position.y += 1;
    head_for_bar();
}

// The speed grows with the distance: 20 + 0.07 * 600 = 62 from 600 units away, 27 from 100.
void obj_puzle_part::head_for_bar() { move_to(start_position, 20 + 0.07 * distance(position, start_position)); }

void obj_puzle_part::move_up_to(int bar_position) {
    pos = bar_position;
    start_position = side_bar::place(pos);
    // A quick child has the next piece in hand already, or has just dropped it.
    if (md) return;

    // Still in its column, the piece slides up at the bar's pace; from elsewhere it flies to its
    // new place.
    position.x == start_position.x ? move_to(start_position, bar_speed) : head_for_bar();
}

void obj_puzle_part::on_path_end() {
    puzzle->restart_hint_timer();
    busy ? rest_in_slot() : rest_in_bar();
}

void obj_puzle_part::rest_in_bar() {
    set_mask(spr_mask_puzzle);
    depth = bar_depth;
    send_event_cheker = false;
}

void obj_puzle_part::rest_in_slot() {
    for (obj_help_drag& hand : each<obj_help_drag>()) hand.stop_here();
    clear_mask();
    set_scale(1);
    depth = part.tar_depth;
    particles().star_burst(position);
    // Called with `busy` long set, so the controller no longer counts this piece among the loose
    // ones.
    puzzle->piece_arrived();
}

void obj_puzle_part::on_end_step() {
    if (md) keep_in_view(*this, drawn_box());
    if (md) keep_off_banner(*this, drawn_box(), banner);
    // While the device is suspended, a piece that is not placed also tries to snap here, whether
    // held or not.
    if (device().suspended() && !busy) try_to_snap();
}

void obj_puzle_part::on_draw() {
    const Placement drawn{position, {draw_scale, draw_scale}};
    if (!busy) draw_white_outline(sprite(), 0, drawn);
    draw_sprite(sprite(), 0, drawn);
}

void obj_puzle_part::on_taken(const obj_help_drag& hand) {
    HintItem::on_taken(hand);
    on_carried();
}

void obj_puzle_part::on_carried() { depth = hinted_depth; }

void obj_puzle_part::on_hand_gone(const obj_help_drag& hand) {
    // A piece that snapped under the hand must not be sent back to the bar.
    if (busy) return;

    if (hand.demonstrates()) depth = bar_depth;
    go_home();
}

// A held piece turns the hint down and stops the timer, which starts again when its flight ends.
bool obj_puzle_part::refuses_hint() {
    if (md) puzzle->stop_hint_timer();
    return md;
}

Rect obj_puzle_part::drawn_box() const { return Rect::around(position, sprite().size() * draw_scale); }

// Of two pieces with one index, the second to be placed has the next number.
std::string obj_puzle_part::report_name() const {
    const bool twin_placed =
        exists<obj_puzle_part>([this](const obj_puzle_part& other) { return other.busy && other.ind == ind; });
    return cat("car_part[", ind + (twin_placed ? 2 : 1), "]");
}

}  // namespace corvantis
