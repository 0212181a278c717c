/*
 * Ties the hint hand to the pump handle: a demonstrating hand presses the handle itself, and a
 * hand that goes leaves the handle enabled.
 */
#include "minigames/assembly_fuel/fuel/gas_tap_help.h"

#include "minigames/assembly_fuel/fuel/obj_tapper.h"
#include "runtime/world/queries.h"
#include "shell/kit/state/globals.h"

namespace corvantis {

void gas_tap_help::on_create() {
    TapHint::on_create();
    depth = -140000;
    if (global().help_destr) destroy();
}

void gas_tap_help::on_tap() {
    if (demonstrates()) first<obj_tapper>()->press();
}

void gas_tap_help::on_destroy() { first<obj_tapper>()->mt_enable = true; }

}  // namespace corvantis
