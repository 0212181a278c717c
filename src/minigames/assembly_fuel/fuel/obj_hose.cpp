/*
 * Draws the hose as a curve through four control points, from the pistol's back to a fixed far
 * end. The pistol calls bend() in its end step, which reshapes the two middle offsets, while the
 * hose's own end step moves its start and depth along with the pistol.
 */
#include "minigames/assembly_fuel/fuel/obj_hose.h"

#include "runtime/device/input.h"
#include "runtime/world/world.h"
#include "shell/kit/display/sprite_cache.h"

namespace corvantis {
namespace {

constexpr Vec2 at_home[] = {{196, 0}, {-320, 249}};
constexpr Vec2 at_tank[] = {{120, -55}, {-474, 379}};
constexpr Vec2 far_end{1400, 440};

// From the pistol's tip to its back.
constexpr double pistol_length = 247;
constexpr double pistol_slope = 24;
constexpr Vec2 coupling{0, -5};

}  // namespace

void obj_hose::on_create() {
    set_sprite(builtin_sprite("spr_fuel_hose"));
    textured_curve_init4pw(80, sprite());
    bend(0);
    follow_target();
}

void obj_hose::bend(double way_done) {
    // Half way to the tank the second point's offset is (158, -27.5), midway between (196, 0) and
    // (120, -55).
    for (const int i : {0, 1}) smesh[i] = lerp(at_home[i], at_tank[i], way_done);
}

void obj_hose::on_end_step() {
    follow_target();
    try_offsets_from_mouse();
}

void obj_hose::follow_target() {
    // The pistol's angle is part of the direction, so the hose stays on its back when it tilts.
    position = target->position + polar(pistol_length, target->angle + pistol_slope) + coupling;
    depth = target->depth;
}

// A developer's aid: the keys 1 to 3 exist only on the desktop.
void obj_hose::try_offsets_from_mouse() {
    constexpr Vec2 zero_at[] = {{512, 288}, {512, 0}, {512, 288}};
    for (const char digit : {'1', '2', '3'}) {
        if (input().key_held(character_key(digit))) smesh[digit - '1'] = mouse_position() - zero_at[digit - '1'];
    }
}

std::array<Vec2, 4> obj_hose::control_points() const {
    const Vec2 second = position + smesh[0];
    const Vec2 last = far_end + smesh[2];
    // The third point starts midway between its neighbours in x and level with the second: x 900
    // and 1400 give 1150 before the offset.
    return {position, second, Vec2{(second.x + last.x) / 2, second.y} + smesh[1], last};
}

void obj_hose::on_draw() { draw_textured_curve4pw(control_points(), 17, -1); }

void obj_hose::on_draw_end() {
    if (target->md || target->position.x != target->start_position.x) on_draw();
}

}  // namespace corvantis
