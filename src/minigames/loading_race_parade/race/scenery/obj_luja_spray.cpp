/*
 * Fades a splash in while the vehicle is low enough over a mud piece and out again elsewhere.
 * Speed sets its size, direction mirrors it, and the sound follows the same speed factor.
 */
#include "minigames/loading_race_parade/race/scenery/obj_luja_spray.h"

#include "minigames/loading_race_parade/race/obj_race_controller.h"
#include "minigames/loading_race_parade/race/road/obj_bg_road_race.h"
#include "minigames/loading_race_parade/race/road/road_tables.h"
#include "minigames/loading_race_parade/race/scenery/obj_bg_luja.h"
#include "runtime/world/queries.h"
#include "shell/kit/sound/snd.h"

namespace corvantis {
namespace {

constexpr double mud_reach = 250;  // from the middle of its piece
constexpr double mud_level = 320;
constexpr double crawl = 0.3;

}  // namespace

obj_luja_spray::obj_luja_spray(obj_race_controller& race) : race(race) {}

void obj_luja_spray::on_create() {
    set_sprite(mud_sprite());
    skeleton().play("spray");
    alpha = 0;
}

bool obj_luja_spray::in_mud() const {
    return position.y >= mud_level && exists<obj_bg_road_race>([this](const obj_bg_road_race& piece) {
               return piece.path_spr == roads::mud && std::abs(position.x - piece.position.x) <= mud_reach;
           });
}

void obj_luja_spray::on_step() {
    const bool splashing = in_mud();
    // Each step closes a fifth of the gap: 0, 0.2, 0.36 and so on.
    alpha = std::lerp(alpha, splashing ? 1 : 0, 0.2);
    // The scale stays as it was, so the splash fades out at its last size.
    if (!splashing) return;

    const double size = mud_speed_factor(*race);
    scale = {race->speed() > 0 ? size : -size, size};

    // From this speed on the flag is cleared in each step, so the sound starts again whenever it
    // has ended.
    if (size >= crawl) start_snd = false;
    if (!start_snd && !audio().is_playing(Sound::snd_race_splash)) {
        start_snd = true;
        snd(Sound::snd_race_splash, Play::once, 1);
    }
}

void obj_luja_spray::on_draw() {
    // The fade only approaches zero, so a faint remainder is not drawn.
    if (alpha > 0.01) draw_self();
}

}  // namespace corvantis
