/*
 * Times the rests at both ends of a hand's trip; derived hands must act on the start and leave
 * alarms.
 */
#include "shell/screens/hints/drag_hand.h"

#include "shell/kit/display/sprite_cache.h"

namespace corvantis {

void DragHand::on_create() {
    depth = -1400;
    frame_speed = 0;
    set_sprite(builtin_sprite("spr_hand_drag"));
    set_alarm(start, rest_frames);
}

void DragHand::on_path_end() {
    set_frame(open_hand);
    set_alarm(leave, rest_frames);
}

}  // namespace corvantis
