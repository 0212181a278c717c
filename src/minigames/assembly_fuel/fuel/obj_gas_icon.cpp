/*
 * Runs the gauge as a chain of named animations: a tap starts a step, and the step's end starts
 * the rest after it, until the last step freezes the gauge.
 */
#include "minigames/assembly_fuel/fuel/obj_gas_icon.h"

#include "runtime/world/world.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/stages/stage_tables.h"

namespace corvantis {
namespace {

constexpr int full_frame = 19;

}  // namespace

std::string gauge_animation(int taps_needed, std::string_view kind, int number) {
    return cat("s", taps_needed, "_", kind, "_", number);
}

void obj_gas_icon::on_create() {
    position = room_centre() + Vec2{0, 10};
    depth = -9;
    set_sprite(loadSprite("gas_new/gaz_station_color_ strelka.json", "spr_gaz_station_arrow"));
    skeleton().play("s3_idle_1");
    tap_set_anim_icon = get_tap_cnt();
}

void obj_gas_icon::show_step(int tap) {
    step = tap;
    skeleton().play(gauge_animation(tap_set_anim_icon, "action", step));
}

void obj_gas_icon::on_animation_end() {
    // The end of a rest, or of any step but the latest, changes nothing.
    if (!skeleton().playing(gauge_animation(tap_set_anim_icon, "action", step))) return;

    skeleton().play(gauge_animation(tap_set_anim_icon, "idle", step + 1));
    // With four taps needed, step 4 plays "s4_idle_5" and then stops at the full frame.
    if (step < tap_set_anim_icon) return;

    set_frame(full_frame);
    frame_speed = 0;
}

}  // namespace corvantis
