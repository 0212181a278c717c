/*
 * Plays the ride as a chain of alarms and moves: the start alarm takes the tool, each step ties
 * the tool to the hand, and a later alarm sends it back and removes the hand.
 */
#include "minigames/common/riding_hand.h"

#include "shell/kit/state/globals.h"

namespace corvantis {

void RidingHand::on_create() {
    DragHand::on_create();
    if (global().help_destr) destroy();
}

void RidingHand::on_alarm(int alarm) {
    if (idd && alarm == start) return take_tool();

    // Reached by a later alarm, or by any alarm once the tool is gone; then there is only the hand
    // to destroy.
    if (idd) {
        on_ride_end();
        idd->md = false;
    }
    destroy();
}

void RidingHand::take_tool() {
    ++idd->help_cnt;
    if (demonstrates()) idd->md = true;
    drag_item = true;
    set_frame(closed_hand);
    on_ride_start();
    move_to(target, hand_speed);
}

void RidingHand::on_step() {
    // While the tool is busy, the hand leaves its position and its touch point alone.
    if (!idd || idd->busy) return;

    if (demonstrates()) {
        idd->mt_mouse = position;
    } else if (drag_item) {
        idd->position = position;
    }
}

void RidingHand::on_ride_end() {
    if (!idd->busy) idd->move_to(start_position, hand_speed);
}

}  // namespace corvantis
