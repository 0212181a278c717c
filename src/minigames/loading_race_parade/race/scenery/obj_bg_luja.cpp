/*
 * Shows a puddle as two instances that enclose the vehicle, one behind it and one in front. Both
 * take their frame and their sound from the vehicle's distance, and the front half also handles
 * the wheels and the waves.
 */
#include "minigames/loading_race_parade/race/scenery/obj_bg_luja.h"

#include "minigames/loading_race_parade/race/obj_car.h"
#include "minigames/loading_race_parade/race/obj_race_controller.h"
#include "runtime/world/world.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/sound/snd.h"

namespace corvantis {
namespace {

constexpr double reach = 350;
constexpr double calm_frame = 1;
constexpr double swollen_frame = 14;
constexpr int wave_frames = 29;

}  // namespace

obj_bg_luja::obj_bg_luja(obj_race_controller& race, Part part) : ind(part), race(race) {}

void obj_bg_luja::on_alarm(int) {
    set_sprite(mud_sprite());
    skeleton().play(ind == Part::back ? "increase" : "increase_2");
    // The frame is set by hand in each step, so the sprite must not advance by itself.
    frame_speed = 0;
    // Only the back half creates another, which ends the chain at two.
    if (ind == Part::back) create<obj_bg_luja>(position, *race, Part::front);
}

double obj_bg_luja::closeness() const { return 1 - std::abs(race->car->position.x - position.x) / reach; }

void obj_bg_luja::on_step() {
    depth = race->car->depth + (ind == Part::back ? 1 : -20);
    // At a distance of 175 the closeness is 0.5, which gives frame 7.5. Beyond the reach it is
    // held at the calm frame.
    set_frame(std::lerp(calm_frame, swollen_frame, std::max(closeness(), 0.0)));

    // Leaving the reach rearms the sound for the next approach.
    if (closeness() < 0) {
        start_snd = false;
    } else if (!start_snd && !audio().is_playing(Sound::snd_race_puddle)) {
        start_snd = true;
        snd(Sound::snd_race_puddle, Play::once, 1);
    }
}

void obj_bg_luja::on_draw() {
    draw_self();
    if (ind == Part::back || closeness() < 0) return;

    // The wheels are drawn over the puddle and the puddle over them again, so that they seem to
    // sink in.
    if (const auto wheels = race->car->whells) wheels->draw_self();
    draw_self();

    frame_vawes = (frame_vawes + 1) % wave_frames;
    draw_skeleton(sprite().skeleton(), "waves", frame_vawes,
                  {.position = position, .alpha = closeness() * std::max(mud_speed_factor(*race), 0.1)});
}

Sprite mud_sprite() { return loadSprite("game_delivery/bg/luja_brizgi.json", "spr_road_ind_luja"); }

double mud_speed_factor(const obj_race_controller& race) {
    // The factor is full from 80% of top speed, in either direction.
    return std::min(std::abs(race.speed()) / (obj_race_controller::max_spd * 0.8), 1.0);
}

}  // namespace corvantis
