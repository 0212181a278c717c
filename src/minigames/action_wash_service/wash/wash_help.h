#pragma once

#include "minigames/action_wash_service/wash/wash_tool.h"
#include "minigames/common/riding_hand.h"
#include "runtime/audio/audio.h"

namespace corvantis {

// The hand that shows how to work the foam gun and the brush.
class wash_help : public RidingHand {
public:
    wash_help(const Ref<WashTool>& tool, HintMode mode)
        : RidingHand(tool, tool->position + Vec2{tool->hint_stroke(), 0}, mode), tool(tool) {}

private:
    void on_ride_start() override;
    void on_destroy() override;

    Ref<WashTool> tool;
    Voice sound;
};

}  // namespace corvantis
