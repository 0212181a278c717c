/*
 * Keeps two beats going: one that survives room changes and sends "total", and one for the room,
 * whose subject is worked out anew at each beat from the room, chapter and stage.
 */
#include "services/analytics/obj_anl_global_rooms_ev_controller.h"

#include "runtime/world/queries.h"
#include "services/analytics/send_event.h"
#include "shell/kit/stages/houses.h"
#include "shell/kit/state/globals.h"

namespace corvantis {

void obj_anl_global_rooms_ev_controller::on_create() {
    // The base call sets the first alarm; without it this heartbeat would never start.
    Heartbeat::on_create();
    persistent = true;
}

void obj_anl_global_rooms_ev_controller::on_room_start() {
    if (room() != rm_start && !exists<obj_anl_in_room>()) create<obj_anl_in_room>({});
}

std::string obj_anl_in_room::subject() const {
    const std::string house = get_name_chapter(global().cur_chapter);
    switch (room()) {
        case rm_menu: return "level_mnu";
        case rm_menu_stage: return cat("level_", house, "_0");
        case rm_langSel: return "level_lng";
        case rm_parental: return "level_prc";
        case rm_pause: return "level_pause";
        case rm_parade: return cat("level_PRD", house);
        case rm_puzzle:
        case rm_gas:
        case rm_wash:
        case rm_action_lvl:
        // cur_stage counts from zero and the report from one: 4 is sent as 5.
        case rm_gm_racing: return cat("level_", house, "_", get_name_game(room()), "_", global().cur_stage + 1);
        default: return "";
    }
}

}  // namespace corvantis
