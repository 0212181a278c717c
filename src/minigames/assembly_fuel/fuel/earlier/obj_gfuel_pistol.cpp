/*
 * Lets the child drag the gun to the tank, where it inserts itself once near enough. A press stops
 * the hint timer, a release sends the gun home, and either flight restarts the timer when it ends.
 * `busy` is set on insertion and never cleared here, so presses and releases have no effect from
 * then on.
 */
#include "minigames/assembly_fuel/fuel/earlier/obj_gfuel_pistol.h"

#include "minigames/assembly_fuel/fuel/earlier/gas_help.h"
#include "minigames/assembly_fuel/fuel/earlier/obj_fuel_controll.h"
#include "minigames/assembly_fuel/fuel/obj_hose.h"
#include "minigames/common/held_tools.h"
#include "runtime/graphics/draw.h"
#include "runtime/world/queries.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/sound/snd.h"
#include "shell/screens/hints/obj_help_drag.h"

namespace corvantis {
namespace {

// Shared by body and nozzle, so that both line up when drawn at the same placement.
constexpr Vec2 gun_origin{82, 98};
constexpr double inserts_within = 100;
constexpr double insert_speed = 25;
constexpr double home_speed = 30;
constexpr double leaving_speed = 40;

}  // namespace

void obj_gfuel_pistol::on_create() {
    depth = -100;
    angle = 20;
    set_sprite(loadSprite("game_gas/spr_gun_0.png", "spr_gfuel_pistol"));
    nozzle = loadSprite("game_gas/spr_gun_1.png", "spr_gfuel_gun_konec");
    handle = loadSprite("game_gas/gun_hand.png", "spr_gfuel_gun_rychka");
    hand_for_point = loadSprite("game_gas/spr_hand_point.png", "hand_for_point");
    sprite().set_origin(gun_origin);
    nozzle.set_origin(gun_origin);
    banner = banner_by_density();
    create<obj_hose>(position, *this);
}

void obj_gfuel_pistol::on_press() {
    if (busy || on_path()) return;

    destroy_all<gas_help>();
    station->stop_hint_timer();
    grab();
    bobbing = -1;
    // The swing restarts at -1, from where a negative step would carry it out of range to -1.1.
    bobbing_step = std::abs(bobbing_step);
    hand_alpha = 0;
}

void obj_gfuel_pistol::on_release() {
    // While a guiding hand exists the gun is left where it is, as the hand moves it.
    if (!busy && !exists<gas_help>() && !exists<obj_help_drag>()) go_home();
}

void obj_gfuel_pistol::go_home() {
    md = false;
    // Gives the path some length even if the gun never left its place; the end of the path
    // restarts the hint timer.
    if (position == start_position) position.x += 1;
    move_to(start_position, home_speed);
}

void obj_gfuel_pistol::leave() {
    move_to(position + Vec2{2000, 0}, leaving_speed);
    station->finish();
}

void obj_gfuel_pistol::on_step() {
    follow_finger();
    // Strictly nearer than 100: at 99 the gun goes in, at 100 it does not.
    if (md && distance(position, tank) < inserts_within) insert();
}

void obj_gfuel_pistol::insert() {
    report_level("fuel_gun");
    report_level("hint_num_fuel_gun", help_cnt);
    md = false;
    // Set before the flight, because on_path_end() tells insertion from return by this flag.
    busy = true;
    station->gun_inserted();
    move_to(tank, insert_speed);
}

void obj_gfuel_pistol::on_path_end() {
    if (busy) snd(Sound::pump_unlocked);
    station->restart_hint_timer();
}

void obj_gfuel_pistol::on_end_step() {
    if (!md) return;

    keep_in_view(*this);
    // Comes last, so that the banner's correction has the final say over the position.
    keep_off_banner(*this, banner);
}

void obj_gfuel_pistol::on_draw() {
    if (!md) draw_handle();
}

void obj_gfuel_pistol::on_draw_end() {
    if (md) draw_handle();
    // Left out once the gun is `busy`, so the nozzle disappears into the tank.
    if (!busy) draw_sprite(nozzle, 0, placement());
    draw_self();
    if (md) draw_pointing_hand();
}

void obj_gfuel_pistol::draw_handle() const {
    draw_sprite(handle, 0, Placement{.position = position + Vec2{9, -20}, .angle = angle + 8});
}

// The hand's offset from the tank swings between -40 and -50 in height as `bobbing` goes from -1
// to 1, and it fades in over about ten draws.
void obj_gfuel_pistol::draw_pointing_hand() {
    bobbing += bobbing_step;
    if (reached(std::abs(bobbing), 1)) bobbing_step = -bobbing_step;
    hand_alpha = std::min(1.0, hand_alpha + 0.1);
    draw_sprite(hand_for_point, 0,
                Placement{.position = tank + Vec2{-35, -40 - 5 * (bobbing + 1)}, .alpha = hand_alpha});
}

}  // namespace corvantis
