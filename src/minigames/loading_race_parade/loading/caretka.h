#pragma once

#include "runtime/world/instance.h"

namespace corvantis {

// The trolley that runs along the crane's beam above the hook.
class caretka : public Instance {
public:
    // Degrees that the crane's wheels are turned for each unit moved in a frame.
    static constexpr double turn_per_unit = 10;

    // That x, held between the ends of the beam.
    static double on_beam(double x);

    void switch_on() { skeleton().play("action_2"); }
    void switch_off() { skeleton().play("action_1"); }

    double whels_rot_tros = 0;  // the cable drum's angle

private:
    void on_create() override;
    void on_animation_end() override;
    void on_step() override;
    void on_end_step() override { position.x = on_beam(position.x); }
    void on_draw() override;

    Sprite wheel;
    double whels_rot = 0;
};

}  // namespace corvantis
