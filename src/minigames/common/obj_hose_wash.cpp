/*
 * Recomputes the hose's four control points from the gun's position in each end step, and leaves
 * the drawing to a call of draw_hose.
 */
#include "minigames/common/obj_hose_wash.h"

#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/display/view.h"
#include "shell/kit/support/maths.h"

namespace corvantis {
namespace {

constexpr Vec2 handle_end{35, 80};

// The lower the gun, the deeper the sag.
double sag_height(double start_y) {
    const double height = game_height();
    const double top = view_y();
    return top + 0.6 * height + lecf(top, top + height, start_y) * (0.4 * height + 40);
}

}  // namespace

void obj_hose_wash::on_create() {
    visible = false;
    set_sprite(builtin_sprite("spr_hose_wash"));
    textured_curve_init4p(40, sprite());
    // Run once now, so that the points are set before the first draw.
    on_end_step();
}

void obj_hose_wash::on_end_step() {
    if (!target) return destroy();

    position = target->position + handle_end;
    const Vec2 first_bend{position.x + 160, sag_height(position.y)};
    // Both bends hang at one height. With the handle end at x 200 and the far end at 1000, they
    // lie at 360 and 780.
    const Vec2 second_bend{(first_bend.x + far_end.x) / 2 + 100, first_bend.y};
    points = {position, first_bend, second_bend, far_end};
}

void obj_hose_wash::draw_hose() const { draw_textured_curve4p(points, 20, 0); }

}  // namespace corvantis
