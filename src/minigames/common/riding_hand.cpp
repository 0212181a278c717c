#include "minigames/common/riding_hand.h"

#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/state/globals.h"

namespace corvantis {
namespace {

enum Picture { open_hand, closed_hand };

constexpr int wait_frames = 15;
constexpr double ride_speed = 15;

}  // namespace

void RidingHand::on_create() {
    depth = -1400;
    frame_speed = 0;
    set_sprite(builtin_sprite("spr_hand_drag"));
    set_alarm(start, wait_frames);
    if (global().help_destr) destroy();
}

void RidingHand::on_alarm(int alarm) {
    if (idd && alarm == start) return take_tool();

    if (idd) {
        on_ride_end();
        idd->md = false;
    }
    destroy();
}

void RidingHand::take_tool() {
    ++idd->help_cnt;
    if (demonstrates()) idd->md = true;
    drag_item = true;
    set_frame(closed_hand);
    on_ride_start();
    move_to(target, ride_speed);
}

void RidingHand::on_step() {
    if (!idd || idd->busy) return;

    if (demonstrates()) {
        idd->mt_mouse = position;
    } else if (drag_item) {
        idd->position = position;
    }
}

void RidingHand::on_path_end() {
    set_frame(open_hand);
    set_alarm(leave, wait_frames);
}

void RidingHand::on_ride_end() {
    if (!idd->busy) idd->move_to(start_position, ride_speed);
}

}  // namespace corvantis
