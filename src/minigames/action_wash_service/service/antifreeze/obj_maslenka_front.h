#pragma once

#include "minigames/action_wash_service/service/pointing_hand.h"
#include "minigames/action_wash_service/service/service_tool.h"
#include "shell/screens/hints/obj_help_drag.h"

namespace corvantis {

// The antifreeze canister. Near the filler it leaves the child's hand and pours by itself.
class obj_maslenka_front : public ServiceTool {
public:
    static constexpr Vec2 filler{850, 180};

    void give_hint(HintMode mode) override;
    bool refuses_hint() override { return md || pouring(); }
    void on_hand_gone(const obj_help_drag& hand) override;

private:
    enum Alarm { stop_pulsing = 2 };

    void on_create() override;
    void on_animation_end() override;
    void on_press() override;
    void on_release() override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;

    bool pouring() const { return !skeleton().animation().empty(); }
    void pour();
    void finish();
    void move_home_to_engine();

    Vec2 home;
    PointingHand hand;
    bool draw_jump = true;  // it pulses, to invite a drag
    bool first_tap = true;
};

void set_up_antifreeze();

}  // namespace corvantis
