/*
 * Runs the loading from the vehicle's arrival to its departure. The vehicle's arrival unlocks the
 * hook, each load set down is counted, and after the last one an alarm waits until the load
 * objects are gone before the vehicle leaves. Alongside, a timer gives spoken hints, with a hand
 * that on a first visit demonstrates the whole move.
 */
#include "minigames/loading_race_parade/loading/obj_load.h"

#include "minigames/loading_race_parade/loading/caretka.h"
#include "minigames/loading_race_parade/loading/obj_car_load.h"
#include "minigames/loading_race_parade/loading/obj_gruz.h"
#include "minigames/loading_race_parade/loading/obj_kran.h"
#include "runtime/base/random.h"
#include "runtime/device/device.h"
#include "runtime/graphics/draw.h"
#include "runtime/text/text.h"
#include "runtime/world/queries.h"
#include "shell/kit/display/room_change.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/display/view.h"
#include "shell/kit/sound/obj_fsnd.h"
#include "shell/kit/state/settings.h"
#include "shell/screens/obj_bg.h"

namespace corvantis {
namespace {

constexpr std::string_view tutorial_key = "load_tutro";
constexpr Vec2 gruz_pos[cargo_count] = {{220, 500}, {450, 500}};
constexpr int moment = 10;  // frames

}  // namespace

void obj_load::on_create() {
    MiniGame::on_create();
    depth = obj_bg::usual_depth - 2;
    palet_spr = loadSprite("game_load/pallets.png", "load_spr_pallet");

    kran = create<obj_kran>({game_width() + 100, obj_kran::rest_y}, *this);
    for (int item = 0; item < cargo_count; ++item) create<obj_gruz>(gruz_pos[item], *this, item);
    // The vehicle puts itself in front of all there is; the hook and then its trolley come in front of it.
    car = create<obj_car_load>({750, room_size().y - 110}, *this);
    // With the vehicle at depth 100 the hook gets 98 and the trolley 96, which leaves 99 for a
    // load that has been set down.
    kran->depth = car->depth - layers_ahead;
    kran->trolley = create_at_depth<caretka>({512, 135}, kran->depth - layers_ahead);

    // On a first visit both are true and the timer waits for vehicle_arrived(). Later the timer
    // starts at once, and its first phrase comes without a hand.
    active = show_help = !setting().flag(tutorial_key);
    if (!active) set_hint_timer(moment);
}

void obj_load::on_room_start() {
    background().set_sprite(loadSprite("game_load/load_bg.png", "load_bg_spr"));
    MiniGame::on_room_start();
}

void obj_load::on_room_end() {
    // The engine of a vehicle that has driven off is heard on into the next room.
    if (!end_lvl) MiniGame::on_room_end();
}

void obj_load::vehicle_arrived() {
    kran->init = true;
    if (active) set_hint_timer(moment);
}

void obj_load::hook_pressed() {
    // A child who takes the hook unprompted needs no demonstration; hands shown from now on are
    // plain hints.
    active = false;
    child_acted();
}

void obj_load::item_placed() {
    ++gruz_ready;
    if (!loaded()) return;

    // Ends the drag even if the finger is still down, so that the hook can go home.
    kran->md = false;
    snd_lfplay(random_phrase("gc_inspiration_", 6));
    set_alarm(wait_for_items, 25);
}

bool obj_load::loaded() const { return gruz_ready >= cargo_count; }

void obj_load::on_alarm(int alarm) {
    if (alarm != wait_for_items) return MiniGame::on_alarm(alarm);

    // A load destroys itself only when it has settled or faded out. Until none is left this looks
    // again every 10 frames, so the vehicle never drives off from under one.
    exists<obj_gruz>() ? set_alarm(wait_for_items, moment) : depart();
}

void obj_load::depart() {
    car->drive_off();
    end_lvl = true;
    setting().first_time(tutorial_key);
}

void obj_load::on_hint_timer() {
    if (loaded()) return;

    // Restarted before the check below, so that hints go on after a drag during which one was
    // skipped.
    restart_hint_timer();
    if (kran->md) return;

    // The choice of phrase needs active as it was, and show_hint() clears it.
    snd_lfplay(active ? choose({"ph_stock_auto_light_tutor_1", "ph_stock_light_tutor_help_1"})
                      : random_phrase("ph_stock_hook_help_", 2));
    // Gives the old value and sets the flag: a first phrase without a hand makes sure that the
    // next one has it.
    if (std::exchange(show_help, true)) show_hint();
}

void obj_load::show_hint() {
    auto item = nearest<obj_gruz>(kran->position);
    // The nearest load may already be on the vehicle and still settling, so one that is not yet
    // placed is taken instead.
    if (item && item->in_position) item = first<obj_gruz>(std::not_fn(&obj_gruz::in_position));
    if (!item) return;

    const HintMode mode = std::exchange(active, false) ? HintMode::demonstration : HintMode::hint;
    help_drag(kran->position, item->position - Vec2{0, 50}, mode, kran);
}

void obj_load::on_key_press(Key key) {
    if (key == Key::enter) room_goto_ext(rm_select_gruz, Transition::fade, Sprites::keep);
}

void obj_load::on_draw() {
    draw_sprite(palet_spr, 0, {330, room_size().y - 25});
    if (!on_desktop()) return;

    const Vec2 pointer = mouse_position();
    draw_text(cat("x: ", pointer.x, " y: ", pointer.y), {.size = 16}, {{150, 150}}, anchors::top_left);
}

}  // namespace corvantis
