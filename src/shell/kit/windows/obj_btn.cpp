/*
 * Runs the life of a button press: the press starts a pulse and disables the other buttons,
 * on_step shrinks and restores the scale, and the last step enables all buttons before it calls
 * on_action. btn_pos above zero marks a pulse under way, and a second press during it changes
 * nothing.
 */
#include "shell/kit/windows/obj_btn.h"

#include "runtime/world/queries.h"
#include "shell/kit/display/view.h"
#include "shell/kit/sound/snd.h"
#include "shell/kit/state/globals.h"

namespace corvantis {
namespace {

constexpr double btn_delta_pos = 0.1;
constexpr double smallest_scale = 0.95;

void enable_all_buttons() {
    for (obj_btn& button : each<obj_btn>()) button.mt_enable = true;
}

}  // namespace

void obj_btn::on_user_event(int event) {
    if (event == action_event) on_action();
}

void obj_btn::start_pulse() {
    // The check comes before the pulse starts, since starting it makes btn_frozen true and the
    // click would be lost.
    if (!btn_frozen()) snd(Sound::button_click);
    start_silent_pulse();
}

void obj_btn::start_silent_pulse() {
    if (btn_frozen()) return;

    btn_pos = btn_delta_pos;
    btn_start_scale = scale.x;
    for (obj_btn& other : each<obj_btn>()) {
        if (&other != this) other.mt_enable = false;
    }
}

void obj_btn::on_step() {
    if (!btn_frozen()) return;

    btn_pos += btn_delta_pos;
    if (!reached(btn_pos, 1)) {
        // The scale dips and returns: at 0.2 the factor is 0.98, at 0.5 it is 0.95, and at 0.8 it
        // is 0.98 again.
        set_scale(btn_start_scale * std::lerp(smallest_scale, 1, std::abs(2 * btn_pos - 1)));
        return;
    }
    set_scale(btn_start_scale);
    btn_pos = 0;
    enable_all_buttons();
    on_action();
}

void obj_btn::on_room_start() {
    if (btn_auto_align && !back_from_pause()) align_ui(*this);
}

// A button destroyed in mid-pulse never reaches the end of on_step, so the others would stay
// disabled without this.
void obj_btn::on_destroy() { enable_all_buttons(); }

void show_pause_button(bool shown) {
    for (PauseButton& button : each<PauseButton>()) button.visible = shown;
}

}  // namespace corvantis
