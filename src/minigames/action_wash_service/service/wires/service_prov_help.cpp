/*
 * While the hand demonstrates, md stays set so that the plug moves by its own drag code; removing
 * the hand clears it.
 */
#include "minigames/action_wash_service/service/wires/service_prov_help.h"

#include "minigames/action_wash_service/service/obj_service_front_controll.h"

namespace corvantis {

void service_prov_help::on_step() {
    RidingHand::on_step();
    if (idd && demonstrates()) idd->md = true;
}

void service_prov_help::on_destroy() {
    if (idd) idd->md = false;
    service().restart_hint_timer();
}

}  // namespace corvantis
