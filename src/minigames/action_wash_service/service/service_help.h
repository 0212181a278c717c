#pragma once

#include "minigames/action_wash_service/service/service_tool.h"
#include "minigames/common/riding_hand.h"

namespace corvantis {

// The hand that takes a service tool for a ride where there is no one place to drag it to.
class service_help : public RidingHand {
public:
    service_help(const Ref<ServiceTool>& tool, Vec2 stroke, HintMode mode)
        : RidingHand(tool, tool->position + stroke, mode), tool(tool), tool_depth(tool->depth) {}

private:
    void on_create() override;
    void on_ride_start() override;
    void on_destroy() override;

    Ref<ServiceTool> tool;
    double tool_depth;
};

}  // namespace corvantis
