#include "minigames/action_wash_service/service/service_help.h"

#include "minigames/action_wash_service/service/obj_service_front_controll.h"

namespace corvantis {

void service_help::on_ride_start() {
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
