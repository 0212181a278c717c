/*
 * Stands the vehicle on a fixed floor line, and once drive_off() has been called, leaves the room
 * when the "action" animation ends.
 */
#include "minigames/assembly_fuel/fuel/earlier/obj_garage_ts.h"

#include "minigames/assembly_fuel/fuel/fuel_game.h"
#include "minigames/common/vehicle.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/stages/stage_tables.h"

namespace corvantis {
namespace {

constexpr double contour_bottom = 540;

}  // namespace

void obj_garage_ts::on_create() {
    depth = -10;
    set_sprite(loadSprite(cat("transport/", transport, "/spr_c_", transport, "_0.png"), "spr_contour"));
    // The contour serves only to measure: with its bottom at 500 the vehicle moves down 40. The
    // skeleton then replaces it.
    position.y += contour_bottom - box().bottom;

    set_sprite(get_garage_anim(transport));
    skeleton().play("__setup");
    set_scale(0.96);
    if (stage_is(citrus, 3)) position.y += 50;
    if (transport == "g5_truck") position.y += 45;
    hide_cargo(skeleton());
}

void obj_garage_ts::drive_off() {
    skeleton().play("action");
    if (transport == tractor_mower) position.y -= 50;
}

void obj_garage_ts::on_animation_end() {
    if (!skeleton().playing("action")) return;

    destroy();
    // finish() sets `race_cheker` before it calls drive_off(), so the value is ready here.
    leave_for_race_or_field(station->race_cheker);
}

}  // namespace corvantis
