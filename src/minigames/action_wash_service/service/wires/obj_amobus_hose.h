#pragma once

#include <array>

#include "shell/kit/display/textured_curve.h"

namespace corvantis {

// The cable that a plug trails.
class obj_amobus_hose : public TexturedCurve {
public:
    explicit obj_amobus_hose(const Sprite& texture) { set_sprite(texture); }

    // The bend before the plug follows by that share each frame, towards `sag` below the plug's height.
    void run_to(Vec2 plug_end, double share, double sag);

    Vec2 end() const { return draw_points[3]; }
    double end_direction() const { return direction(draw_points[2], end()); }

private:
    void on_create() override;
    void on_draw() override;

    std::array<Vec2, 4> draw_points;
};

}  // namespace corvantis
