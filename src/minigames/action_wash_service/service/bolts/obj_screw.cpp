/*
 * Plays a bolt working loose and then idling until the nut runner destroys it.
 */
#include "minigames/action_wash_service/service/bolts/obj_screw.h"

#include "minigames/action_wash_service/service/bolts/obj_nut_hole.h"
#include "runtime/world/queries.h"
#include "shell/kit/support/debug_log.h"

namespace corvantis {

void obj_screw::on_create() {
    position += {-20, 10};
    set_sprite(service_skeleton("bolt", "anim_bolt"));
    skeleton().play("action_1");
    sd("Screw created");
}

void obj_screw::on_animation_end() {
    if (coming_loose()) skeleton().play("idle_2");
}

void obj_screw::on_destroy() {
    // The bolt keeps no link to its hole and finds it by distance, so the offset given in
    // on_create() must stay small beside the space between holes.
    nearest<obj_nut_hole>(position)->tighten();
    sd("Screw destroyed");
}

}  // namespace corvantis
