/*
 * Runs the coins, boosters and obstacles on the road from the first touch to their end.
 * on_collisions calls touch once, which sets bol; from then on on_step moves the item according to
 * its mode. Coins fly to the bar and are counted there on landing, boosters shoot ahead and fade,
 * and obstacles slow the vehicle and tumble along. The car must exist before on_create, which
 * reads its depth.
 */
#include "minigames/loading_race_parade/race/road/obj_prep.h"

#include "minigames/loading_race_parade/race/obj_car.h"
#include "minigames/loading_race_parade/race/obj_race_controller.h"
#include "runtime/device/device.h"
#include "runtime/device/input.h"
#include "runtime/text/text.h"
#include "runtime/world/world.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/sound/snd.h"
#include "shell/kit/stages/houses.h"
#include "shell/kit/state/globals.h"

namespace corvantis {
namespace {

constexpr double flying_depth = -100000;
constexpr double out_of_reach = 500;  // from the vehicle's middle; spares most items the working out of their box

}  // namespace

obj_prep::obj_prep(obj_race_controller& race, Mode mode) : mode(mode), race(race) {}

obj_prep::obj_prep(obj_race_controller& race, Obstacle type, int prep_ind)
    : mode(Mode::box), type(type), prep_ind(prep_ind), race(race) {}

void obj_prep::on_create() {
    depth = race->car->depth - 5;
    // The animation stands still until touch starts it for an obstacle; its end then destroys the
    // obstacle.
    frame_speed = 0;
    switch (mode) {
        case Mode::colect: return set_sprite(get_coin_type());
        case Mode::speed: return set_sprite(race_sprite("speed", "speed_spr_race"));
        case Mode::box:
            set_sprite(loadSprite("game_delivery/sprity_na_doroge.json", "box_spr_race"));
            skeleton().play(type.name);
            set_alarm(restore_gains, 1);
            // Until two seconds have passed, a touched obstacle breaks where it stands, without
            // its sound or push.
            set_alarm(old_enough, seconds(2));
    }
}

void obj_prep::on_alarm(int alarm) {
    if (alarm == old_enough) {
        can_snd = true;
        return;
    }
    for (const Sound crash : {Sound::snd_race_hay, Sound::snd_race_present, Sound::snd_race_wood}) {
        audio().set_gain(crash, 1, 15000);
    }
}

void obj_prep::on_animation_end() {
    if (mode == Mode::box) destroy();
}

void obj_prep::on_collisions() {
    const obj_car& car = *race->car;
    if (!bol && std::abs(position.x - car.position.x) < out_of_reach && overlaps(car)) touch();
}

void obj_prep::touch() {
    bol = true;
    switch (mode) {
        case Mode::colect:
            depth = flying_depth;
            // The old count is kept: the first coin gets 0 and so flies to the first place on the
            // bar.
            my_num_collected = race->coin_collected_started_path++;
            return;
        case Mode::speed: race->car->play_once("boost_"); return;
        case Mode::box:
            race->spd *= 0.8;
            // Taken after the slowdown: from 20 on level road the speed falls to 16, and the push
            // is 19.2.
            tolchok = race->speed() * 1.2;
            frame_speed = 1;
    }
}

void obj_prep::on_step() {
    if (on_desktop()) remove_on_middle_release();
    if (!bol) return;

    switch (mode) {
        case Mode::colect: return fly_to_bar();
        case Mode::speed: return shoot_ahead();
        case Mode::box:
            if (can_snd) tumble_ahead();
    }
}

void obj_prep::fly_to_bar() {
    if (!std::exchange(pt_start, true)) {
        report_level(cat("progress_", race->bar.star_succes), cat("collect_", ++race->colect_coin));
        snd(Sound::snd_race_coin, Play::once, 1);
    }

    // Worked out anew each frame, because the bar moves with the camera.
    const Vec2 target = race->bar.landing_place(my_num_collected);
    position = lerp(position, target, 0.2);
    // Within 10 units counts as landed, since the easing only approaches its target; the flag
    // keeps it to one count per coin.
    if (distance(position, target) <= 10 && !std::exchange(alph_collect, true)) ++race->bar.coin_collected;
    if (alph_collect) alpha -= 0.13;
    if (alpha <= 0) destroy();
}

void obj_prep::shoot_ahead() {
    if (!std::exchange(start_snd, true)) snd(Sound::snd_nitro_boost);

    position.x += 1.5 * race->speed();
    // A smaller y is higher, so the booster climbs with the road but does not sink when the road
    // falls.
    position.y = std::min(position.y, race->get_point_in_road(position.x) - booster_height);
    angle = direction(previous_position, position);

    speed_size += 0.07;
    set_scale(speed_size);
    alpha = 2 - speed_size;
    // Reached in the 15th frame (1 + 15 * 0.07 = 2.05), so the boost below can run for 14.
    if (speed_size >= 2) return destroy();
    if (!visual_speedster) race->boost();
}

void obj_prep::tumble_ahead() {
    if (!start_snd && !audio().is_playing(type.sound)) {
        start_snd = true;
        snd(type.sound);
    }

    position.x += race->speed() + tolchok;
    position.y = race->get_point_in_road(position.x);
    // At a steady speed of 16, a push of 19.2 moves it 35.2 units, then 31.36, and so on down
    // towards 16.
    tolchok *= 0.8;
    if (!std::exchange(send_ev_prep, true)) report_level(cat("obstacle_", prep_ind), cat(type.name, "_passed"));
}

// Developers' aids: Q labels every item with its place, and the middle button removes one.
void obj_prep::on_key_press(Key key) {
    if (key == character_key('Q')) shows_position = !shows_position;
}

void obj_prep::remove_on_middle_release() {
    // The exchange stores this frame's state for the next, so only the frame of letting go gives
    // true.
    const bool released = std::exchange(middle_was_held, input().middle_held()) && !input().middle_held();
    if (released && box().contains(mouse_position())) destroy();
}

void obj_prep::on_draw() {
    if (!bol && std::abs(position.x - camera().centre().x) > camera().width()) return;

    draw_self();
    if (shows_position) {
        draw_text(cat("coord_x: ", position.x, ", coord_y: ", position.y), {.size = 14},
                  {.position = position - Vec2{0, 20}, .tint = colours::red});
    }
}

void obj_prep::on_draw_end() {
    // This second drawing puts a flying coin over what the ordinary drawing left there.
    if (pt_start) draw_self();
}

Sprite get_coin_type() {
    const int house = global().cur_chapter;
    // A chapter that is not a house gets a built-in picture instead of a crop.
    return is_house(house) ? race_sprite(get_name_chapter(house) + "_icon", "coin_sprite")
                           : builtin_sprite("Sprite203");
}

Sprite race_sprite(std::string_view file, std::string_view cache_name) {
    return loadSprite(cat("game_delivery/spr/", file, ".png"), cache_name);
}

}  // namespace corvantis
