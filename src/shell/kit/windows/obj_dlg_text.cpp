/*
 * Shows a label and, if it was given a callback, runs it on the press itself, without a button's
 * pulse or lock.
 */
#include "shell/kit/windows/obj_dlg_text.h"

#include "shell/kit/display/labels.h"
#include "shell/kit/display/view.h"

namespace corvantis {

obj_dlg_text::obj_dlg_text(int ind, Sprite label, std::function<void()> scr)
    : LayoutElement("get_text_pos", ind), scr(std::move(scr)) {
    set_sprite(label);
    tint = label_colour;
}

void obj_dlg_text::on_press() {
    if (scr && !dev_mode) scr();
}

void obj_dlg_text::on_end_step() {
    if (!dev_mode) fix_pos(*this);
}

}  // namespace corvantis
