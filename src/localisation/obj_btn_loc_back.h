/*
 * Gives the language room one way back for both the button and the back key, and leaves it to
 * lang_control whether that means leaving, cancelling or staying.
 */
#pragma once

#include "localisation/lang_control.h"
#include "runtime/world/queries.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/windows/obj_btn.h"

namespace corvantis {

// Leaves the language room, or cancels its download.
class obj_btn_loc_back : public obj_btn, public BackKeyListener {
private:
    void on_create() override { set_sprite(builtin_sprite("spr_btnBack")); }
    void on_back_key() override { on_action(); }
    void on_action() override {
        if (const auto control = first<lang_control>()) control->back();
    }
};

}  // namespace corvantis
