/*
 * Lets a demonstrating hand hold an item through the touch fields, and release it unless
 * mt_devId_p is set.
 */
#include "shell/screens/hints/hint_item.h"

#include "shell/screens/hints/obj_help_drag.h"

namespace corvantis {

void HintItem::on_taken(const obj_help_drag& hand) {
    if (!hand.demonstrates()) return;

    md = true;
    grab_offset = {};
    mt_mouse = hand.position;
}

void HintItem::on_hand_gone(const obj_help_drag& hand) {
    if (hand.demonstrates() && hand.carrying() && md && !mt_devId_p) release();
}

}  // namespace corvantis
