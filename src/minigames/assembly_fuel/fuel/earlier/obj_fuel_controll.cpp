/*
 * Runs a fuelling round with one gun: first the gun goes into the tank, then the pump is worked.
 * The gun reports back through gun_inserted(), which switches `mode`, and from then on the hint
 * phrases and hands are those of the pump. finish() praises the child and starts the vehicle's
 * exit, whose end leaves the room.
 */
#include "minigames/assembly_fuel/fuel/earlier/obj_fuel_controll.h"

#include "minigames/assembly_fuel/fuel/earlier/gas_help.h"
#include "minigames/assembly_fuel/fuel/earlier/obj_garage_ts.h"
#include "minigames/assembly_fuel/fuel/earlier/obj_gfuel_pistol.h"
#include "minigames/assembly_fuel/fuel/obj_gas_icon.h"
#include "minigames/assembly_fuel/fuel/obj_tapper.h"
#include "minigames/assembly_fuel/fuel/tank_tables.h"
#include "minigames/common/vehicle.h"
#include "runtime/base/random.h"
#include "runtime/graphics/draw.h"
#include "runtime/world/queries.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/sound/obj_fsnd.h"
#include "shell/screens/pause/obj_pause.h"

namespace corvantis {
namespace {

constexpr Vec2 gun_place{695, 145};
constexpr Vec2 hook_place{765, 120};

}  // namespace

void obj_fuel_controll::on_create() {
    randomize();
    FuelGame::on_create();
    const auto handle = create<obj_tapper>(room_centre());
    create<obj_gas_icon>(room_centre());
    vehicle = create<obj_garage_ts>(vehicle_place(), *this, transport);
    hook = loadSprite("game_gas/hook.png", "hook");
    gun = create<obj_gfuel_pistol>(gun_place, *this, get_fuel_pos(transport).value_or(room_centre()));
    // On a first run both start locked. The guiding hand sets `mt_enable` on its item again when
    // it is destroyed.
    gun->mt_enable = handle->mt_enable = !first_run();

    greet(vehicle_phrase("ph_lets_fuel", transport));
    report_level("enter");
}

void obj_fuel_controll::gun_inserted() {
    mode = Mode::pump;
    // With the pause screen open the demonstration is skipped and the insertion counts as an
    // ordinary act.
    if (first_run() && !exists<obj_pause>()) return announce_pump_demonstration();

    child_acted();
    // Makes the next hand a plain hint, because take_hint_mode() reads this flag.
    active = false;
}

void obj_fuel_controll::finish() {
    celebrate_full_tank();
    vehicle->drive_off();
    report_level("exit");
}

// The hand follows the phrase through then_show_hint(), so the two do not start together.
void obj_fuel_controll::on_hint_timer() { snd_lfplay(hint_phrase(), then_show_hint()); }

std::string obj_fuel_controll::hint_phrase() const {
    if (mode == Mode::pump) return pump_hint_phrase();
    return first_run() ? "ph_light_tutor_auto_1_refueling" : random_phrase("ph_light_tutor_1_refueling_", 2);
}

void obj_fuel_controll::show_hint() {
    restart_hint_timer();
    if (mode == Mode::pump) return show_pump_hint();

    create<gas_help>(gun->position, take_hint_mode(), *this, gun);
}

void obj_fuel_controll::on_draw_end() { draw_sprite(hook, 0, hook_place); }

}  // namespace corvantis
