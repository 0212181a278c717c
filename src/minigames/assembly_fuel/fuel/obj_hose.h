#pragma once

#include "shell/kit/display/textured_curve.h"
#include "shell/kit/touch/obj_drag.h"

namespace corvantis {

// The hose from the back of a pistol to a point beyond the screen's right edge.
class obj_hose : public TexturedCurve {
public:
    explicit obj_hose(Ref<obj_drag> target) : target(std::move(target)) {}

    // It slackens on the pistol's way from the stand, 0, to the tank, 1.
    void bend(double way_done);

    std::array<Vec2, 4> control_points() const;

private:
    void on_create() override;
    void on_end_step() override;
    void on_draw() override;
    void on_draw_end() override;

    void follow_target();
    void try_offsets_from_mouse();

    Ref<obj_drag> target;
    std::array<Vec2, 3> smesh;  // the offsets of the second, third and last control point
};

}  // namespace corvantis
