#include "playtest/players/players.h"

#include "runtime/world/queries.h"
#include "shell/kit/windows/obj_btn.h"
#include "shell/kit/windows/obj_dlg.h"

namespace corvantis {

void play_room(Child& child) {
    if (exists<obj_btn>(&obj_btn::btn_frozen)) return;
    if (exists<obj_dlg>()) return child.game.hit_key(Key::back);

    switch (room()) {
        case rm_start: return;
        case rm_menu: return play_map(child);
        case rm_menu_stage: return play_carousel(child);
        case rm_pause: return play_pause(child);

        default: return;
    }
}

}  // namespace corvantis
