/*
 * When a demonstrating hand goes away, it ends the controller's first-run state and has the
 * scene's players carry out the tap; an ordinary hint changes nothing.
 */
#include "minigames/action_wash_service/action/action_tap_help.h"

#include "minigames/action_wash_service/action/obj_action_controll.h"
#include "minigames/action_wash_service/action/obj_stage_anim.h"
#include "runtime/world/queries.h"

namespace corvantis {

void action_tap_help::on_destroy() {
    if (!demonstrates()) return;

    first<obj_action_controll>()->active = false;
    for (obj_stage_anim& player : each<obj_stage_anim>()) player.demonstrate_tap();
}

}  // namespace corvantis
