/*
 * Draws the trolley with its wheels and cable drum, and carries its switching animations on to
 * their idles. Whatever x it is given during a step, the end step holds it on the beam through
 * on_beam.
 */
#include "minigames/loading_race_parade/loading/caretka.h"

#include "runtime/graphics/draw.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/display/view.h"

namespace corvantis {

double caretka::on_beam(double x) { return std::clamp(x, 50.0, game_width() - 50); }

void caretka::on_create() {
    set_sprite(loadSprite("game_load/derj.json", "karetca_load_spr"));
    set_scale(0.7);
    skeleton().play("ilde");
    wheel = loadSprite("game_load/sknd_weel.png", "load_spr_whels");
}

// Each switching action gives way to the idle of the same number, so the trolley rests in the pose
// it was switched to.
void caretka::on_animation_end() {
    if (skeleton().playing("action_1")) skeleton().play("idle_1");
    if (skeleton().playing("action_2")) skeleton().play("idle_2");
}

void caretka::on_step() { whels_rot = turn_per_unit * (position.x - previous_position.x); }

void caretka::on_draw() {
    // Wheels and drum come before draw_self, so the trolley's own drawing lies over them.
    for (const double side : {-55, 55}) draw_sprite(wheel, 0, {position + Vec2{side, 0}, {0.6, 0.6}, whels_rot});
    draw_sprite(wheel, 0, {position + Vec2{0, 20}, {1, 1}, whels_rot_tros});
    draw_self();
}

}  // namespace corvantis
