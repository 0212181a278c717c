/*
 * Leads a puzzle from its introduction to its end. An arriving piece either brings out the next
 * one, while a slot is left, or starts the pistons and closes the lid. The end of the lid's second
 * action then saves the tutorial, reports the hints given and clears the pieces away.
 */
#include "minigames/action_wash_service/service/puzzle/obj_svarka.h"

#include "minigames/action_wash_service/service/obj_service_front_controll.h"
#include "minigames/action_wash_service/service/puzzle/engine_piece.h"
#include "minigames/action_wash_service/service/puzzle/obj_pazl_el.h"
#include "minigames/action_wash_service/service/puzzle/obj_porshen.h"
#include "minigames/action_wash_service/service/service_task.h"
#include "runtime/world/queries.h"

namespace corvantis {

void obj_svarka::on_create() {
    depth = -100;
    service().introduce_task();
}

void obj_svarka::open_lid(Vec2 place, double lid_depth, const Sprite& picture) {
    lid = create_at_depth<obj_anim>(place, lid_depth, *this, picture, "action_1");
}

void obj_svarka::piece_arrived() {
    if (exists<obj_pazl_el>()) {
        service().child_tried();
        // Placed pieces are offered as well, but `busy` still makes them refuse a press.
        for (EnginePiece& piece : each<EnginePiece>()) piece.set_offered(true);
        return;
    }
    // With the gears there are no pistons, and the loop does nothing.
    for (obj_porshen& piston : each<obj_porshen>()) piston.start_pumping();
    lid->close();
}

void obj_svarka::on_user_event(int event) {
    if (event != obj_anim::action_2_ended) return;

    service().save_tutorial();
    report_task_end(service().var_ev_pazl == ServiceTask::Pazl_g ? "match_gears" : "match_plungers", help_cnt);
    destroy_all<EnginePiece>();
    visible = false;
    service().task_done();
}

}  // namespace corvantis
