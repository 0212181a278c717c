/*
 * Keeps a hand over a pedal and, in a demonstration, presses the pedal at the tap and lets go when
 * the tap is over.
 */
#include "minigames/loading_race_parade/race/race_tap_help.h"

#include "minigames/loading_race_parade/race/obj_pedal.h"
#include "runtime/device/input.h"
#include "runtime/world/queries.h"
#include "shell/kit/state/globals.h"

namespace corvantis {

race_tap_help::race_tap_help(obj_pedal& pedal, HintMode mode) : TapHint(mode, 0.05), idd(pedal) {}

void race_tap_help::on_create() {
    // Leaves before the base class sets anything up.
    if (pedal_held() || global().help_destr) return destroy();

    TapHint::on_create();
    depth = obj_pedal::pedal_depth - 1;
}

void race_tap_help::on_step() { position = idd->position + Vec2{30, 25}; }

void race_tap_help::on_tap() {
    if (demonstrates()) idd->press();
}

void race_tap_help::on_tap_over() {
    // A child who has already copied the hand keeps driving.
    for (obj_pedal& pedal : each<obj_pedal>()) {
        // The id is tested before it is read, since a pedal may have no finger on it.
        const bool under_finger = pedal.mt_devId_p && input().finger(*pedal.mt_devId_p).held;
        if (demonstrates() && !under_finger) pedal.release();
    }
    destroy();
}

}  // namespace corvantis
