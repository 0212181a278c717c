/*
 * Counts the taps on the pump handle and passes each one to the gauge and the reports. A tap
 * counts only when the handle is unlocked and idle, so its animation must end before the next.
 */
#include "minigames/assembly_fuel/fuel/obj_tapper.h"

#include "minigames/assembly_fuel/fuel/gas_tap_help.h"
#include "minigames/assembly_fuel/fuel/obj_fuel_controller.h"
#include "minigames/assembly_fuel/fuel/obj_gas_icon.h"
#include "runtime/world/queries.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/sound/snd.h"
#include "shell/kit/stages/stage_tables.h"

namespace corvantis {

void obj_tapper::on_create() {
    position = room_centre() + Vec2{100, 80};
    depth = -10003;
    set_scale(0.7);
    set_sprite(loadSprite("game_gas/gaz_pump.json", "spr_tapper"));
    skeleton().play("idle");
    tap_set_anim = get_tap_cnt();
}

void obj_tapper::on_press() {
    // A handle made without a station is turned back here while locked, before the empty reference
    // is used.
    if (!ready()) return;

    skeleton().play("action");
    ++tap_cnt;
    first<obj_gas_icon>()->show_step(tap_cnt);
    child_acted();
    station->stop_hint_timer();
    station->report(cat("pump_tap_", tap_cnt));
    snd(Sound::pump_tap);
    destroy_all<gas_tap_help>();
}

void obj_tapper::on_animation_end() {
    if (!skeleton().playing("action")) return;

    skeleton().play("idle");
    if (tap_cnt < tap_set_anim) return station->restart_hint_timer();

    // The handle is idle again by now, so without this flag it would take further taps.
    busy = true;
    station->stop_hint_timer();
    station->tank_full();
}

}  // namespace corvantis
