/*
 * Shows the vehicle without cargo or stock items until drive_off() starts its exit, whose end
 * removes it and tells the station to leave.
 */
#include "minigames/assembly_fuel/fuel/obj_fuel_trans.h"

#include "minigames/assembly_fuel/fuel/obj_fuel_controller.h"
#include "minigames/common/vehicle.h"
#include "shell/kit/display/sprite_cache.h"

namespace corvantis {

void obj_fuel_trans::on_create() {
    set_sprite(get_garage_anim(transport));
    set_scale(0.95);
    hide_cargo(skeleton());
    hide_stock_items(skeleton());
    skeleton().play("__setup");
}

void obj_fuel_trans::drive_off() {
    depth = -1000;  // it passes in front of the pistols
    skeleton().play("action");
}

void obj_fuel_trans::on_animation_end() {
    // Only the exit counts; the end of the setup animation must not finish the station.
    if (!skeleton().playing("action")) return;

    destroy();
    station->vehicle_gone();
}

}  // namespace corvantis
