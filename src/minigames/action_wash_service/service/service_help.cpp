/*
 * Lends a tool to the hint hand for a ride: the start lifts it to the carried depth, and the end
 * gives back the depth noted when the hand was made.
 */
#include "minigames/action_wash_service/service/service_help.h"

#include "minigames/action_wash_service/service/obj_service_front_controll.h"
#include "runtime/world/queries.h"
#include "shell/kit/display/sprite_cache.h"

namespace corvantis {

void service_help::on_create() {
    RidingHand::on_create();
    if (!exists<ServiceTool>(&ServiceTool::md)) return;

    // The child's drop starts the timer again.
    destroy_all<service_help>();
    // on_destroy() restarts the timer, so the stop has to follow the destruction.
    service().stop_hint_timer();
}

void service_help::on_ride_start() {
    safe_sprite_index(*this, tool->riding_picture());
    tool->depth = carried_depth;
    tool->on_ride_start(mode);
}

void service_help::on_destroy() {
    service().restart_hint_timer();
    if (!tool) return;

    tool->depth = tool_depth;
    tool->on_ride_over();
}

}  // namespace corvantis
