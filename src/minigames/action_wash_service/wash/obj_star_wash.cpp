/*
 * After a random wait the star grows and brightens, then shrinks, fades and destroys itself.
 * Random offsets and waits keep neighbouring stars from twinkling in step.
 */
#include "minigames/action_wash_service/wash/obj_star_wash.h"

#include <algorithm>

#include "runtime/base/random.h"
#include "shell/kit/display/sprite_cache.h"

namespace corvantis {
namespace {

constexpr double smallest = 0.5;
constexpr double growth = 0.05;
constexpr double fade = 0.1;

}  // namespace

void obj_star_wash::on_create() {
    set_sprite(loadSprite("game_wash/spr_wash-star.png", "spr_star"));
    depth = -11;
    alpha = 0;
    set_scale(smallest);
    position.x += random_int(0, 10);
    position.y += random_int(0, 10);
    set_alarm(wait, random_int(0, 30));
}

void obj_star_wash::on_step() {
    if (alarm_running(wait)) return;

    const int way = bol ? -1 : 1;
    // Alpha takes ten steps of 0.1, and scale ten of 0.05 from 0.5 to 1, so both peak together.
    alpha = std::clamp(alpha + way * fade, 0.0, 1.0);
    set_scale(std::clamp(scale.x + way * growth, smallest, 1.0));
    if (reached(scale.x, 1)) bol = true;
    if (bol && nearly(alpha, 0)) destroy();
}

}  // namespace corvantis
