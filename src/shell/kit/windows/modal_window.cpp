#include "shell/kit/windows/modal_window.h"

#include "runtime/world/queries.h"
#include "shell/kit/display/sprite_cache.h"

namespace corvantis {

void ModalWindow::on_user_event(int event) {
    if (event == close_event) close();
}

void ModalWindow::open(Vec2 close_button_position) {
    const Callback request{*this, close_event};
    scr = create_at_depth<obj_screen_locker>({}, depth + 1, request);
    ist = create_at_depth<obj_btn_close>(close_button_position, depth - 1, request);
}

void ModalWindow::use_dialog_frame() { set_sprite(loadSprite("UI/dlg/spr_base_dlg7_7.png", "spr_base_dlg7_7")); }

void ModalWindow::min_depth() {
    // Three clear of whatever it steps in front of, so that its dimmer and its cross fit between.
    for (const Instance& other : each<Instance>()) {
        if (other.depth < depth) depth = other.depth - 3;
    }
}

void ModalWindow::on_destroy() {
    corvantis::destroy(scr);
    corvantis::destroy(ist);
}

}  // namespace corvantis
