#pragma once

#include <string>

#include "runtime/world/instance.h"

namespace corvantis {

// The vehicle on the lift: a contour while it is being assembled, then the skeleton that drives off.
class obj_puzle_ts : public Instance {
public:
    obj_puzle_ts(std::string transport, Sprite contour) : transport(std::move(transport)), contour(contour) {}

    Vec2 anchor;  // the contour's centre, from which the slots are measured

    // The puzzle is finished.
    void lower_lift();

private:
    enum class Phase { assembling, sinking, driving };

    void on_create() override;
    void on_step() override;
    void on_animation_end() override;
    void on_draw() override;

    void stand_on_lift();
    void start_engine();
    void leave_for_next_room() const;

    std::string transport;
    Sprite contour;
    Sprite spr_lift;
    Phase phase = Phase::assembling;
    double sunk = 0;
    bool race_cheker = false;  // the delivery race follows
};

}  // namespace corvantis
