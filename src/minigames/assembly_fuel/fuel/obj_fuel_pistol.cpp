/*
 * Lets a pistol be dragged from the stand by the child or the hint hand, and decides each step
 * whether it has reached the tank. A matching one is marked placed, tells the station and glides
 * in along two paths, the first of which unlocks the pump; a wrong one sets off a spoken mistake
 * and a report. One that is dropped returns to the stand. The flags md, placed and end_game decide
 * which of these may run, and the presses look at them on all the pistols, so that only one is in
 * use at a time.
 */
#include "minigames/assembly_fuel/fuel/obj_fuel_pistol.h"

#include "minigames/assembly_fuel/fuel/obj_color_fuel_help.h"
#include "minigames/assembly_fuel/fuel/obj_fuel_controller.h"
#include "minigames/assembly_fuel/fuel/obj_fuel_cover.h"
#include "minigames/assembly_fuel/fuel/obj_fuel_stoika.h"
#include "minigames/assembly_fuel/fuel/obj_hose.h"
#include "minigames/assembly_fuel/fuel/obj_tapper.h"
#include "minigames/common/held_tools.h"
#include "runtime/graphics/draw.h"
#include "runtime/world/queries.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/display/view.h"
#include "shell/kit/sound/obj_fsnd.h"
#include "shell/kit/sound/snd.h"

namespace corvantis {
namespace {

// The first two are distances from the tip to the tank's mouth: at 90 a wrong pistol is already
// told off, while the right one is not yet taken in. The third is measured sideways only.
constexpr double inserts_within = 85;
constexpr double mistaken_within = 100;
constexpr double hangs_up_within = 20;
constexpr double steepest_tilt = 30;

constexpr double insert_speed = 50;
constexpr double home_speed = 100;
constexpr double flight_speed = 40;

void enable_all_pistols() {
    for (obj_fuel_pistol& pistol : each<obj_fuel_pistol>()) pistol.mt_enable = true;
}

}  // namespace

obj_fuel_pistol::obj_fuel_pistol(Ref<obj_fuel_controller> station, const obj_fuel_cover& cover, int ind, Colour body,
                                 Cap cap)
    : ind(ind), cap(cap), bak_pos(cover.position), station(std::move(station)), wanted(cover.cap), my_col(body) {}

void obj_fuel_pistol::on_create() {
    mt_prec = true;  // the pistols hang so close that their boxes overlap
    set_sprite(loadSprite("gas_new/gaz_station_color_pistol.json", "spr_gas_pistol"));
    skeleton().play("idle_0");
    skeleton().set_slot_colour("color", my_col);
    show_cap(skeleton(), cap);
    myhose = create<obj_hose>(position, *this);
}

void obj_fuel_pistol::on_press() {
    // The hand goes before the check below: its on_destroy() lets go of the pistols, and one with
    // md still set would turn the press away.
    destroy_all<obj_color_fuel_help>();
    if (exists<obj_fuel_pistol>([](const obj_fuel_pistol& any) { return any.placed || any.end_game || any.md; }))
        return;

    child_acted();
    stop_path();  // it may be caught on its way home
    grab();
    // The others stay disabled until enable_all_pistols() runs, on release or at the end of a
    // path.
    for (obj_fuel_pistol& other : each<obj_fuel_pistol>()) other.mt_enable = &other == this;
    station->active = false;
    station->stop_hint_timer();
}

void obj_fuel_pistol::on_release() {
    if (!md || placed || station->dev_mode) return;

    station->restart_hint_timer();
    md = false;
    enable_all_pistols();
    snd(Sound::put_down);
    // A carry that was already reported as a wrong pistol is not reported again as a drop. The
    // exchange also sets the flag anew for the next carry.
    if (std::exchange(need_send_ev_rekl, true)) station->report("hose_insert+fail_0");
    swing_to(start_position);
}

void obj_fuel_pistol::swing_to(Vec2 place) {
    follow_path({{position, 70}, {position + Vec2{1, 0}, 70}, {place, 20}}, home_speed);
}

// With md set, on_step() carries the pistol and inserts it near the tank just as in a child's
// drag. Once it is placed the hand has no more hold on it.
void obj_fuel_pistol::hold_at(Vec2 hand) {
    if (placed) return;

    stop_path();
    mt_mouse = hand;
    md = true;
}

void obj_fuel_pistol::let_go() {
    ned_draw = md = false;
    mt_enable = true;
    if (!placed && std::abs(position.x - start_position.x) < hangs_up_within) position.x = start_position.x;
}

void obj_fuel_pistol::on_step() {
    if (end_game || placed) return;

    if (md) {
        follow_within_reach();
    } else if (!exists<obj_color_fuel_help>()) {
        settle_on_stand();
    }
    if (!matches()) {
        tell_mistake_if_near();
    } else if (md && distance(position, bak_pos) < inserts_within) {
        insert();
    }
}

void obj_fuel_pistol::follow_within_reach() {
    follow_finger();
    // Clamped after following, so the finger may go farther than the pistol: from a stand at x 763
    // it gets no farther right than 863.
    position = {std::clamp(position.x, view().left, start_position.x + 100),
                std::clamp(position.y, view().top + 210, view().bottom - 20)};
}

void obj_fuel_pistol::settle_on_stand() {
    position = lerp(position, start_position, 0.3);
    // Easing alone would hardly ever reach the exact x that at_home() and the drawing compare
    // with. From 100 out, the steps leave 70, 49, 34.3, 24 and 16.8, and there x snaps home; y
    // goes on easing.
    if (std::abs(position.x - start_position.x) < hangs_up_within) position.x = start_position.x;
}

void obj_fuel_pistol::insert() {
    // Set first: it ends the dragging in on_step() and makes on_release() ignore the finger from
    // now on.
    placed = true;
    station->pistol_matched();
    station->report("hose_insert+success");
    // Caught 80 from the tank on a way of 400, the pistol has done 0.8 of it and tilts by 24
    // degrees.
    tilt(steepest_tilt * way_done());
    leg = Leg::up;
    follow_path({{position, 30}, {bak_pos, 40}}, insert_speed);
}

// The shape on its badge stays upright, so that the child still sees the shape of the cap it went into.
void obj_fuel_pistol::tilt(double degrees) {
    angle = degrees;
    skeleton().set_slot_turn(cap_figure_slot, -degrees);
}

void obj_fuel_pistol::tell_mistake_if_near() {
    if (distance(position, bak_pos) >= mistaken_within) {
        mistake_unheard = false;
    } else if (!snd_chek && !mistake_unheard) {
        snd_chek = true;
        need_send_ev_rekl = false;
        station->report_wrong_pistol();
        mistake_unheard = !snd_lfplay(random_phrase("ph_refueling_mistake_", 3), {*this, mistake_told});
    }
}

void obj_fuel_pistol::on_user_event(int event) {
    if (event == mistake_told) snd_chek = false;
}

void obj_fuel_pistol::on_path_end() {
    md = false;
    // The pistols answer touches again even when one is in the tank; on_press() then turns them
    // away because of placed.
    enable_all_pistols();
    if (!placed) return;

    first<obj_tapper>()->unlock();
    if (leg == Leg::up) {
        // The pistol has reached the cap: the pump clanks open once, though the pistol still sinks in.
        snd(Sound::pump_unlocked);
        leg = Leg::insert;
        start_shader = true;
        follow_path({{position, 40}, {bak_pos, 25}}, insert_speed);
    } else {
        station->restart_hint_timer();
    }
}

void obj_fuel_pistol::fly_home() {
    end_game = true;
    // With placed cleared, the end of the flight leaves on_path_end() early and does not touch the
    // pump, while end_game keeps on_step() from settling or inserting the pistol.
    placed = start_shader = false;
    tilt(0);
    move_to(start_position, flight_speed);
}

void obj_fuel_pistol::on_end_step() {
    if (md) {
        stay_in_view();
        keep_off_pause_button(*this);
    }
    myhose->bend(way_done());
}

// Its tip never passes the left edge, so the shared rule need not look there.
void obj_fuel_pistol::stay_in_view() {
    Rect reach = box();
    reach.left = std::max(reach.left, view().left);
    keep_in_view(*this, reach);
}

// 0 on the stand, 1 at the tank.
double obj_fuel_pistol::way_done() const {
    // With 400 from stand to tank, 100 left gives 0.75. A pistol farther from the tank than its
    // stand counts as 0, never less.
    return 1 - std::min(1.0, distance(position, bak_pos) / distance(start_position, bak_pos));
}

void obj_fuel_pistol::on_draw() {
    if (start_shader) {
        constexpr double beyond = 1050;
        // The rectangle overshoots the view on three sides, so only its lower edge, 5 below the
        // tank's mouth, can cross the pistol.
        const Rect above_tank{view().left - beyond, view().top - beyond, view().right + beyond, bak_pos.y + 5};
        const ShaderScope sunk{shd_rectCutOutSmooth{above_tank, 10}};
        draw_self();
    } else {
        draw_self();
    }
    // One pistol does this for all, so the holders are drawn once, over that pistol.
    if (ind == 0) first<obj_fuel_stoika>()->draw_holders();
}

void obj_fuel_pistol::on_draw_end() {
    if (md || ned_draw || position.x != start_position.x) draw_self();
}

}  // namespace corvantis
