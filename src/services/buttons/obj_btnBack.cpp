#include "services/buttons/obj_btnBack.h"

#include "services/analytics/send_event.h"
#include "shell/kit/display/room_change.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/state/globals.h"
#include "shell/kit/windows/house_preview.h"

namespace corvantis {

void obj_btnBack::on_create() { set_sprite(builtin_sprite("spr_btnBack")); }

void obj_btnBack::on_action() {
    arm_house_previews(true);
    const bool in_carousel = room() == rm_menu_stage;
    if (in_carousel) send_event(cat(global().cur_chapter, "_sub_menu"), "to_main_menu");

    // The logo room makes the objects of the whole run, so it is never entered twice.
    const Room before = global().room_pre.value_or(rm_start);
    room_goto_ext(in_carousel || before == rm_start ? rm_menu : before, Transition::fade, Sprites::clear);
}

}  // namespace corvantis
