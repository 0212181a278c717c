#include "minigames/assembly_fuel/fuel/earlier/gas_help.h"

#include "minigames/assembly_fuel/fuel/earlier/obj_gfuel_pistol.h"
#include "minigames/common/mini_game.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/state/globals.h"

namespace corvantis {
namespace {

enum Picture { open_hand, grabbing_hand };

constexpr int rest_frames = 15;
constexpr double hand_speed = 15;

}  // namespace

void gas_help::on_create() {
    depth = -400;
    frame_speed = 0;
    set_sprite(builtin_sprite("spr_hand_drag"));
    set_alarm(start, rest_frames);

    if (idd->md) station->stop_hint_timer();
    if (idd->md || global().help_destr) destroy();
}

void gas_help::on_alarm(int alarm) { alarm == start ? take_gun() : put_gun_back(); }

void gas_help::take_gun() {
    ++idd->help_cnt;
    idd->depth = -110;
    if (demonstrates()) {
        idd->md = true;
        idd->mt_mouse = position;
    }
    drag_item = true;
    set_frame(grabbing_hand);
    move_to(idd->tank, hand_speed);
}

void gas_help::on_step() {
    if (drag_item) (demonstrates() ? idd->mt_mouse : idd->position) = position;
}

void gas_help::on_path_end() {
    set_frame(open_hand);
    set_alarm(leave, rest_frames);
}

void gas_help::put_gun_back() {
    if (!idd->busy) idd->move_to(start_position, hand_speed);
    idd->md = false;
    destroy();
}

void gas_help::on_destroy() { idd->mt_enable = true; }

}  // namespace corvantis
