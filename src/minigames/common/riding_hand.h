#pragma once

#include "shell/screens/hints/drag_hand.h"
#include "shell/screens/hints/obj_help_drag.h"

namespace corvantis {

// A hand that waits over a tool, takes it for a straight ride, rests, and sends it back to where it found it.
// In a demonstration it stands in for the finger, so the tool works on the way; otherwise it only carries the tool.
class RidingHand : public DragHand {
protected:
    RidingHand(Ref<HintItem> tool, Vec2 target, HintMode mode) : DragHand(mode), idd(std::move(tool)), target(target) {}

    // Both are raised only while the tool exists.
    virtual void on_ride_start() {}
    virtual void on_ride_end();

    void on_create() override;
    void on_step() override;

    static constexpr double carried_depth = -110;

    const Ref<HintItem> idd;

private:
    void on_alarm(int alarm) override;
    void on_draw() override {}
    void on_draw_end() override { draw_self(); }

    void take_tool();

    Vec2 target;
    bool drag_item = false;
};

}  // namespace corvantis
