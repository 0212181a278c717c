/*
 * Moves the cap from closed through opens to open, and back through closes, with each moving
 * animation handing over to a resting one when it ends.
 */
#include "minigames/action_wash_service/service/antifreeze/obj_cap.h"

#include "minigames/action_wash_service/service/service_tool.h"

namespace corvantis {

void obj_cap::on_create() {
    set_sprite(tank_skeleton());
    skeleton().play("closed");
}

void obj_cap::open() {
    // A cap left open by the demonstration does not open again.
    if (!skeleton().playing("open")) skeleton().play("opens");
}

void obj_cap::on_animation_end() {
    if (skeleton().playing("opens")) skeleton().play("open");
    if (skeleton().playing("closes")) skeleton().play("closed");
}

Sprite tank_skeleton() { return service_skeleton("pouring_liquid", "anim_canister_lid"); }

}  // namespace corvantis
