/*
 * Draws a coin towards a point near the camera's top left corner, fades it there, then raises the
 * shared gold count and renews its label.
 */
#include "minigames/loading_race_parade/race/obj_gold_coin_fly.h"

#include "runtime/world/world.h"
#include "shell/kit/display/labels.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/state/globals.h"

namespace corvantis {
namespace {

constexpr Vec2 counter_place{80, 80};

void count_gold_coin() {
    Sprite& label = global().coin_coll_text;
    // Each count makes a new sprite, so the old one is freed first.
    label.free();
    label = _text_to_sprite(cat(++global().gold_coin_collected), 32, LabelStyle::plain, 1000);
    label.set_origin({0, label.height() / 2});
}

}  // namespace

void obj_gold_coin_fly::on_create() {
    set_sprite(builtin_sprite("spr_gold_coin"));
    set_scale(0.35);
}

void obj_gold_coin_fly::on_step() {
    // Worked out anew each step, as the camera may move meanwhile.
    const Vec2 target = camera().top_left() + counter_place;
    position = lerp(position, target, 0.2);
    if (distance(position, target) <= 10) alpha -= 0.07;
    if (alpha > 0) return;

    count_gold_coin();
    destroy();
}

}  // namespace corvantis
