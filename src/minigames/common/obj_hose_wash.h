#pragma once

#include <array>

#include "shell/kit/display/textured_curve.h"

namespace corvantis {

// The hose that sags from a gun's handle to a point off the screen. Its gun draws it, and it goes with the gun.
class obj_hose_wash : public TexturedCurve {
public:
    obj_hose_wash(Ref<Instance> gun, Vec2 far_end) : target(std::move(gun)), far_end(far_end) {}

    void draw_hose() const;

private:
    void on_create() override;
    void on_end_step() override;

    Ref<Instance> target;
    Vec2 far_end;
    std::array<Vec2, 4> points;
};

}  // namespace corvantis
