#include "shell/screens/pause/obj_PauseBtn.h"

#include "runtime/world/queries.h"
#include "services/analytics/send_event.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/windows/curtain.h"
#include "shell/kit/windows/obj_btn_close.h"
#include "shell/screens/pause/obj_pause.h"
#include "shell/screens/pause/pause_listener.h"

namespace corvantis {

void obj_PauseBtn::on_create() {
    depth = -998;
    set_sprite(builtin_sprite("spr_btnPause"));
}

void obj_PauseBtn::on_action() {
    if (!mozhna || exists<obj_pause>() || exists<Curtain>()) return;
    // A room that is on its way out has lost its pictures, and nothing would ask to leave it again.
    if (world().room_change_pending()) return;

    if (exists<obj_btn_close>()) {
        for (obj_btn_close& cross : each<obj_btn_close>()) cross.act();
        return;
    }
    for (PauseListener& listener : each<PauseListener>()) listener.on_pausing();
    report_level("pause", "enter");
    create<obj_pause>(room_centre());
}

void obj_PauseBtn::on_draw_end() {
    if (!exists<Curtain>()) draw_self();
}

}  // namespace corvantis
