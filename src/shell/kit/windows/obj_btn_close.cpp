/*
 * Re-fixes a window's cross at each end step unless gg is set, and ties the pause button's
 * visibility to the cross's creation and destruction.
 */
#include "shell/kit/windows/obj_btn_close.h"

#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/display/view.h"

namespace corvantis {

void obj_btn_close::on_create() {
    btn_auto_align = false;
    set_sprite(builtin_sprite("spr_btnClose"));
    show_pause_button(false);
}

void obj_btn_close::on_end_step() {
    if (!gg) fix_pos(*this);
}

void obj_btn_close::on_destroy() {
    obj_btn::on_destroy();
    show_pause_button(true);
}

}  // namespace corvantis
