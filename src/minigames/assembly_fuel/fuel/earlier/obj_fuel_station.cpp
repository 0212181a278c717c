/*
 * Moves a gauge from a finished "action" animation to the idle that follows it. Names that begin
 * with "action" belong to the plain steps, while names with it further in are tied to the handle's
 * taps. After the last step of either kind the pistols are locked and the placed ones swing back.
 */
#include "minigames/assembly_fuel/fuel/earlier/obj_fuel_station.h"

#include "minigames/assembly_fuel/fuel/obj_fuel_pistol.h"
#include "minigames/assembly_fuel/fuel/obj_gas_icon.h"
#include "minigames/assembly_fuel/fuel/obj_tapper.h"
#include "runtime/world/queries.h"
#include "shell/kit/stages/stage_tables.h"

namespace corvantis {
namespace {

constexpr int plain_steps = 4;
constexpr Vec2 beside_stand{15, -25};

void take_pistols_away() {
    for (obj_fuel_pistol& pistol : each<obj_fuel_pistol>()) {
        // Must come before the next line, which clears the `placed` flag tested here.
        if (pistol.placed) pistol.swing_to(pistol.start_position + beside_stand);
        pistol.placed = pistol.md = pistol.mt_enable = false;
    }
}

}  // namespace

void obj_fuel_station::on_animation_end() {
    const auto handle = first<obj_tapper>();
    // Tested first, because the search below would match these names too.
    if (skeleton().animation().starts_with("action")) {
        rest_after_plain_step();
    } else if (handle && skeleton().animation().find("action") != std::string::npos) {
        rest_after_tap(handle->taps_made());
    }
}

void obj_fuel_station::rest_after_tap(int taps_made) {
    skeleton().play(gauge_animation(get_tap_cnt(), "idle", taps_made + 1));
    if (taps_made != get_tap_cnt()) return;

    take_pistols_away();
    for (obj_fuel_pistol& pistol : each<obj_fuel_pistol>()) pistol.start_shader = false;
}

void obj_fuel_station::rest_after_plain_step() {
    // The end of "action_2" leads to "idle_3". After "action_4" comes "idle_5", and the pistols
    // leave.
    for (int step = 1; step <= plain_steps; ++step) {
        if (!skeleton().playing(cat("action_", step))) continue;

        skeleton().play(cat("idle_", step + 1));
        if (step == plain_steps) take_pistols_away();
    }
}

}  // namespace corvantis
