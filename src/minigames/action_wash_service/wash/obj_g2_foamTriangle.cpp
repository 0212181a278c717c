/*
 * Keeps an invisible shape in front of the held gun and lets the vehicle count the points that it
 * covers, until their share is enough to end the soaping.
 */
#include "minigames/action_wash_service/wash/obj_g2_foamTriangle.h"

#include "minigames/action_wash_service/wash/obj_wash_controll.h"
#include "minigames/action_wash_service/wash/obj_wash_ts.h"
#include "shell/kit/display/sprite_cache.h"

namespace corvantis {
namespace {

constexpr double enough_foam = 0.8;
constexpr double spreading = 0.05;
constexpr double narrowest = 1;
constexpr double widest = 1.5;

}  // namespace

void obj_g2_foamTriangle::on_create() {
    set_sprite(builtin_sprite("spr_foam_cone"));
    visible = false;
    angle = 345;
    set_scale(0.3);
}

void obj_g2_foamTriangle::on_end_step() {
    if (!gun || !gun->md) return;

    // The spray spreads while the gun is held still.
    position = gun->position + from_gun;
    // From 1, ten still steps of 0.05 reach 1.5. The first moving step lifts the initial 0.3
    // straight to 1.
    set_scale(position == previous_position ? std::min(scale.x + spreading, widest)
                                            : std::max(scale.x - spreading, narrowest));
    // soap_done() makes the gun leave, which clears md and destroys this shape.
    if (reached(washed_vehicle().prog_set(*this), enough_foam)) wash().soap_done();
}

}  // namespace corvantis
