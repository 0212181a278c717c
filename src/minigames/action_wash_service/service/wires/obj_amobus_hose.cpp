/*
 * Shapes a cable from four points: the first stays where the cable was created, and run_to() moves
 * the others after the plug.
 */
#include "minigames/action_wash_service/service/wires/obj_amobus_hose.h"

#include <cmath>

namespace corvantis {

void obj_amobus_hose::on_create() {
    draw_points.fill(position);
    textured_curve_init4pw(80, sprite());
}

void obj_amobus_hose::run_to(Vec2 plug_end, double share, double sag) {
    const double third = std::abs(plug_end.x - position.x) / 3;
    draw_points[1].x = position.x + third;
    // A share of 0 keeps the bend's height and 1 takes the new one at once.
    draw_points[2] = {plug_end.x - third, std::lerp(draw_points[2].y, plug_end.y + sag, share)};
    draw_points[3] = plug_end;
}

void obj_amobus_hose::on_draw() { draw_textured_curve4pw(draw_points, 40, -1); }

}  // namespace corvantis
