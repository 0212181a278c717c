/*
 * Locks itself on creation and puts a hose at its own position, at `depth + 1`, which plays
 * "close" and is told to stop on its last frame.
 */
#include "minigames/assembly_fuel/fuel/earlier/obj_fuel_nasos.h"

#include "shell/kit/display/obj_empty.h"

namespace corvantis {

void obj_fuel_nasos::on_create() {
    mt_enable = false;
    const auto hose = create_obj_sprite("spr_hose_fuel", "dock/new_fuel/hose.json", position, depth + 1);
    hose->skeleton().play("close");
    hose->stop_on_last_frame();
}

}  // namespace corvantis
