/*
 * Runs a dialog button's callback when its pulse ends, or at once on the back key, which calls
 * on_action directly.
 */
#include "shell/kit/windows/obj_dlg_btn.h"

#include "runtime/graphics/draw.h"
#include "shell/kit/display/labels.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/display/view.h"
#include "shell/kit/state/room.h"
#include "shell/kit/windows/curtain.h"

namespace corvantis {

void obj_dlg_btn::on_create() {
    track_back_key = false;
    btn_auto_align = room() != rm_parental;
    set_sprite(builtin_sprite("spr_dlg_btn"));
}

void obj_dlg_btn::on_press() {
    if (!dev_mode) start_pulse();
}

void obj_dlg_btn::on_action() {
    // The curtain is asked when the action is due, not at the press, so one that arrives during
    // the pulse still stops it.
    if (use && !curtain_holds_dialogs()) use();
}

void obj_dlg_btn::on_end_step() {
    if (!dev_mode) fix_pos(*this);
}

void obj_dlg_btn::on_draw() {
    tint = dev_mode ? colours::green : colours::white;
    draw_self();
    // The label follows the button's position and opacity, but is not handed its scale.
    draw_sprite(spr, 0, {.position = position, .tint = label_colour, .alpha = alpha});
}

}  // namespace corvantis
