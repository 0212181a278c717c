#include "minigames/loading_race_parade/parade/parade_tap_help.h"

#include "shell/kit/display/sprite_cache.h"

namespace corvantis {

void parade_tap_help::on_create() {
    TapHint::on_create();
    set_sprite(builtin_sprite("spr_hand_tap_balloon"));  // its fingertip reaches up from the knot to the balloon
    depth = -400;
    set_scale(0.8);
    on_step();
}

void parade_tap_help::on_step() {
    if (idd) position = idd->position - Vec2{0, 80};
}

void parade_tap_help::on_tap_over() {
    // While the hand is still there, so that the burst is not counted as the child's.
    if (idd) idd->press();
    destroy();
}

}  // namespace corvantis
