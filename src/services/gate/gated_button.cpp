/*
 * Takes a tap on the map through the gate to the destination: on_click reports it, on_action opens
 * the captcha, and the captcha's callback comes back as a user event that changes the room.
 */
#include "services/gate/gated_button.h"

#include "services/analytics/send_event.h"
#include "services/gate/obj_captcha.h"
#include "shell/kit/display/room_change.h"
#include "shell/kit/state/settings.h"
#include "shell/kit/windows/obj_screen_locker.h"

namespace corvantis {

void report_menu_action(std::string_view action_name) {
    if (metrica().first_time("first_action_menu")) {
        send_event("1st_main_menu", "first_action", action_name);
    } else {
        send_event("main_menu", "action", action_name);
    }
}

void GatedButton::on_click() {
    // Nothing is reported while a window is open or the buttons are frozen.
    if (modal_window_open() || btn_frozen()) return;

    start_pulse();
    mt_enable = false;
    report_menu_action(action_name);
}

void GatedButton::on_action() {
    global().remember_chapt = 0;
    captcha({*this, gate_solved});
}

void GatedButton::on_user_event(int event) {
    if (event == gate_solved) room_goto_ext(destination, Transition::fade, Sprites::clear);
    // Every event, gate_solved too, still reaches the base class.
    obj_btn::on_user_event(event);
}

}  // namespace corvantis
