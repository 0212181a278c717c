/*
 * Holds what the fuel stations share: the first-run test, the choice between demonstration and
 * hint, the praise at the end and the way out. The `active` flag carries the choice: greet() and
 * announce_pump_demonstration() set it, and take_hint_mode() uses it up. Finishing saves the
 * tutorial key, which ends the first run.
 */
#include "minigames/assembly_fuel/fuel/fuel_game.h"

#include "minigames/assembly_fuel/fuel/gas_tap_help.h"
#include "minigames/common/vehicle.h"
#include "runtime/base/random.h"
#include "runtime/world/queries.h"
#include "services/adverts/banner.h"
#include "shell/kit/display/room_change.h"
#include "shell/kit/sound/obj_fsnd.h"
#include "shell/kit/stages/stage_tables.h"
#include "shell/kit/state/settings.h"

namespace corvantis {
namespace {

constexpr std::string_view tutorial_key = "tutor_gas";
constexpr int hint_alarm_number = 0;
constexpr int first_run_delay = 10;
constexpr Vec2 pump_hint_place{890, 470};

}  // namespace

FuelGame::FuelGame() : MiniGame(hint_alarm_number), transport(get_name_ts()) {}

bool FuelGame::first_run() { return setting().is_zero(tutorial_key); }

Vec2 FuelGame::vehicle_place() { return room_centre() + Vec2{-140, 85}; }

// A first run opens with the demonstration instead.
void FuelGame::greet(std::string phrase) {
    active = first_run();
    // No phrase is spoken here; the short timer brings the demonstration on by way of the hint.
    if (active) return set_hint_timer(first_run_delay);

    snd_lfplay(std::move(phrase));
    restart_hint_timer();
}

std::string FuelGame::pump_phrase() { return random_phrase("ph_lets_fuel_pump_", 2); }

std::string FuelGame::pump_hint_phrase() {
    // The coin is tossed only on a first run; later the pump phrase is always used.
    return first_run() && choose({false, true}) ? random_phrase("ph_continue_", 4) : pump_phrase();
}

// Reading also clears the flag, so one demonstration is followed by plain hints until `active` is
// set again.
HintMode FuelGame::take_hint_mode() { return std::exchange(active, false) ? HintMode::demonstration : HintMode::hint; }

void FuelGame::show_pump_hint() { create<gas_tap_help>(pump_hint_place, take_hint_mode()); }

void FuelGame::announce_pump_demonstration() {
    // Must be set before the hand is made, which takes its mode from this flag.
    active = true;
    snd_lfplay("ph_light_tutor_auto_2_refueling", then_show_hint());
}

void FuelGame::celebrate_full_tank() {
    // Stored now, because the room changes only later, when the vehicle has driven off.
    race_cheker = get_race_setup() == RaceSetup::follows;
    if (race_cheker) global().remember_room = rm_action_lvl;
    // From here on first_run() is false, so anything that depends on it must come earlier.
    setting().set_and_save(tutorial_key, 1);
    speak_praise();
    play_engine_start(transport);
}

void FuelGame::on_room_start() {
    // Held things are let go before the base class handles the room's start, and likewise at its
    // end.
    release_all();
    MiniGame::on_room_start();
}

void FuelGame::on_room_end() {
    release_all();
    MiniGame::on_room_end();
}

void FuelGame::on_draw() { draw_banner_placeholder(); }

// The way to the race keeps the loaded sprites, while the way to the field clears them.
void leave_for_race_or_field(bool race) {
    if (race) {
        room_goto_ext(rm_gm_racing, Transition::fade, Sprites::keep);
    } else {
        room_goto_ext(rm_action_lvl, Transition::slide, Sprites::clear);
    }
}

}  // namespace corvantis
