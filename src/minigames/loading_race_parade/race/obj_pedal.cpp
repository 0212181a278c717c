/*
 * Turns touches into the hold that the race reads each frame. A press claims the shared
 * race->md_pedal if it is free and marks its own pedal with md; the controller then takes its
 * direction from the marked pedal, and a release clears both flags.
 */
#include "minigames/loading_race_parade/race/obj_pedal.h"

#include "minigames/loading_race_parade/race/obj_car.h"
#include "minigames/loading_race_parade/race/obj_race_controller.h"
#include "runtime/device/device.h"
#include "runtime/graphics/draw.h"
#include "runtime/world/queries.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/sound/snd.h"

namespace corvantis {
namespace {

std::string_view picture_of(obj_pedal::Role role) {
    if (role == obj_pedal::Role::horn) return "spr_pr_star_big";
    return role == obj_pedal::Role::forward ? "spr_pedal_left" : "spr_pedal";
}

}  // namespace

obj_pedal::obj_pedal(obj_race_controller& race, Role role) : napravlenie(role), race(race) {}

int obj_pedal::direction() const {
    if (napravlenie == Role::horn) return 0;
    return napravlenie == Role::forward ? 1 : -1;
}

void obj_pedal::on_create() {
    depth = pedal_depth;
    set_sprite(builtin_sprite(picture_of(napravlenie)));
    set_scale(resting_scale);
}

void obj_pedal::on_press() {
    if (!race->md_pedal && !md) md = race->md_pedal = true;
    child_acted();

    if (napravlenie == Role::horn) return sound_horn();
    if (napravlenie == Role::back) report_level("tap_backward");
    if (!std::exchange(send_pedal_ev, true)) {
        report_level("start_moving", napravlenie == Role::forward ? "forward" : "backward");
    }
}

void obj_pedal::sound_horn() {
    report_level("tap_horn");
    // A press while the horn's animation is still playing is reported but makes no sound.
    if (!race->car->play_once("blinking_")) return;

    snd(Sound::bip_bip_bip, Play::once, 0);
    md = true;
}

void obj_pedal::on_release() { md = race->md_pedal = false; }

void obj_pedal::on_step() { sc_pedal = md ? held_scale : resting_scale; }

void obj_pedal::on_end_step() {
    // A finger lifted while the app is suspended might go unnoticed and leave the pedal held.
    if (device().suspended()) release();
}

void obj_pedal::on_draw() { draw_sprite(sprite(), 0, {position, {sc_pedal, sc_pedal}}); }

// The horn counts too, though it has no direction, so sounding it also holds back a hint.
bool pedal_held() { return exists<obj_pedal>(&obj_pedal::md); }

}  // namespace corvantis
