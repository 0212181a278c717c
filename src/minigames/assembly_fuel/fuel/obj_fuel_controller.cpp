/*
 * Builds the colour station and carries it to its end through calls from its parts. A matching
 * pistol calls pistol_matched(), which turns the game to pumping; the handle's last tap calls
 * tank_full(), which closes the cap; the closed cap calls cap_closed(), which sends the pistols
 * home and the vehicle off; and the vehicle's exit calls vehicle_gone(), which changes the room.
 * Alongside, a timer gives hints whose phrase and hand follow the current mode.
 */
#include "minigames/assembly_fuel/fuel/obj_fuel_controller.h"

#include "minigames/assembly_fuel/fuel/obj_color_fuel_help.h"
#include "minigames/assembly_fuel/fuel/obj_fuel_cover.h"
#include "minigames/assembly_fuel/fuel/obj_fuel_pistol.h"
#include "minigames/assembly_fuel/fuel/obj_fuel_stoika.h"
#include "minigames/assembly_fuel/fuel/obj_fuel_trans.h"
#include "minigames/assembly_fuel/fuel/obj_gas_icon.h"
#include "minigames/assembly_fuel/fuel/obj_tapper.h"
#include "minigames/assembly_fuel/fuel/tank_tables.h"
#include "minigames/common/vehicle.h"
#include "runtime/base/log.h"
#include "runtime/base/random.h"
#include "runtime/device/device.h"
#include "runtime/device/input.h"
#include "runtime/world/queries.h"
#include "shell/kit/display/room_change.h"
#include "shell/kit/sound/obj_fsnd.h"
#include "shell/kit/stages/stage_tables.h"
#include "shell/kit/state/globals.h"
#include "shell/kit/support/instances.h"

namespace corvantis {
namespace {

constexpr double pistol_x_pos = 763;
constexpr std::array<double, pistol_count> pistol_y_pos{261, 363, 453};
constexpr double pistols_ahead_of_stand = 100;
constexpr Vec2 mower_shift{70, 0};

// From the pistol's tip to the hand.
constexpr Vec2 carrying_hand{10, -15};
constexpr Vec2 pointing_hand{130, -90};

// Counts the bounds that the time has passed, so a bound itself still belongs to the lower bucket:
// 10 seconds give 0, 11 give 1, 95 give 6, and more than 300 give 10.
int time_bucket(int seconds_spent) {
    constexpr int bounds[] = {10, 20, 30, 40, 50, 90, 120, 180, 240, 300};
    return static_cast<int>(std::ranges::count_if(bounds, [=](int bound) { return seconds_spent > bound; }));
}

}  // namespace

void obj_fuel_controller::on_create() {
    FuelGame::on_create();
    dev_mode = on_desktop() && input().key_held(Key::shift);
    dev_tap_cnt = std::clamp(get_bak_position(short_key(transport)).tap_count, 2, 5);

    const auto caps = get_color_figure(short_key(transport), global().cur_chapter);
    const auto bak_pos = get_fuel_pos(transport);
    // Without caps or a place for the tank cap the station is left before any of its parts exist,
    // and cover stays empty.
    if (!caps || !bak_pos) {
        log_line("no fuel station for the vehicle \"", transport, "\"");
        return vehicle_gone();
    }
    label = cat("color_fuel_station_", global().komd_anal, "_", combination_color);

    // The cover comes before the pistols, whose constructor reads the tank's place and the wanted
    // cap from it.
    cover = instance_create<obj_fuel_cover>(bak_pos->x, bak_pos->y, *this, caps->target);
    trans = create_at_depth<obj_fuel_trans>(vehicle_place() + (transport == tractor_mower ? mower_shift : Vec2{}), 0,
                                            *this, transport);
    create_pistols(*caps);
    create<obj_tapper>({}, *this);
    create<obj_gas_icon>({});

    report("enter");
    greet(vehicle_phrase("ph_lets_fuel", transport));
}

void obj_fuel_controller::create_pistols(const CapSet& caps) {
    const auto stand = create<obj_fuel_stoika>({848, room_size().y - 270});
    const std::vector<Colour> bodies = get_fuel_color_nabor(get_bak_position(short_key(transport)).colour, 0);
    const auto dealt = deal_caps(caps);
    // One index picks the height, the body colour and the cap, and becomes the pistol's ind, so
    // the three arrays must keep the same order from the top.
    for (int i = 0; i < pistol_count; ++i) {
        obj_pistol[i] =
            create_at_depth<obj_fuel_pistol>({pistol_x_pos, pistol_y_pos[i]}, stand->depth - pistols_ahead_of_stand,
                                             *this, *cover, i, bodies[i], dealt[i]);
    }
}

void obj_fuel_controller::pistol_matched() {
    // Set before anything is said or shown, since hint_phrase() and show_hint() choose by it.
    mode = Mode::pump;
    if (first_run()) return announce_pump_demonstration();

    restart_hint_timer();
    snd_lfplay(pump_phrase());
}

void obj_fuel_controller::tank_full() {
    // After the developers' short cut the pump can still be worked.
    if (!cover || cover->closing()) return;

    celebrate_full_tank();
    cover->close();
    Level::current().report(label, "spent_time_success", time_bucket(time_start_lvl.elapsed_seconds()));
}

// Reached only when the closing animation has ended. From here on_hint_timer() stops the timer
// instead of hinting.
void obj_fuel_controller::cap_closed() {
    end_game = true;
    for (const Ref<obj_fuel_pistol>& pistol : obj_pistol) pistol->fly_home();
    trans->drive_off();
}

void obj_fuel_controller::vehicle_gone() const {
    if (scr_chek_start_load()) {
        room_goto_ext(rm_load, Transition::slide, Sprites::clear);
    } else {
        leave_for_race_or_field(race_cheker);
    }
}

// The developers' short cut to the end of the station.
void obj_fuel_controller::on_key_press(Key key) {
    if (key == Key::down) tank_full();
}

void obj_fuel_controller::report(std::string_view action) const { Level::current().report(label, action); }

void obj_fuel_controller::report_wrong_pistol() const {
    Level::current().report("color_fuel_station", label, "hose_insert+fail_1");
}

void obj_fuel_controller::on_hint_timer() {
    // Restarted before the checks, so that a hint that falls due during a phrase is put off, not
    // lost.
    restart_hint_timer();
    if (phrase_playing()) return;
    if (end_game) return stop_hint_timer();

    if (say_smth) {
        snd_lfplay(hint_phrase(), then_show_hint());
    } else {
        show_hint();
    }
    // On later runs a phrase with a hand alternates with a hand alone; on a first run the flag
    // stays true and each hint speaks.
    if (!first_run()) say_smth = !say_smth;
}

std::string obj_fuel_controller::hint_phrase() const {
    if (mode == Mode::pump) return pump_hint_phrase();
    return first_run() ? "ph_light_tutor_refueling_start"
                       : choose({"ph_light_tutor_refueling_start", "ph_light_tutor_refueling_start_2"});
}

void obj_fuel_controller::show_hint() {
    // The wait for the next hint counts from here, even when help_destr keeps the hand away.
    restart_hint_timer();
    if (global().help_destr) return;

    mode == Mode::pistol ? show_pistol_hint() : show_pump_hint();
}

void obj_fuel_controller::show_pistol_hint() {
    const auto pistol = first<obj_fuel_pistol>(&obj_fuel_pistol::matches);
    // A pistol at (763, 261) gets a demonstrating hand at (773, 246) and a pointing one at (893,
    // 171). The choice reads active before take_hint_mode() is called.
    const Vec2 hand = pistol->position + (active ? carrying_hand : pointing_hand);
    create<obj_color_fuel_help>(hand, take_hint_mode(), *this, pistol);
}

}  // namespace corvantis
