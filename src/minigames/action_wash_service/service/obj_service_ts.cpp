/*
 * Draws the front of the vehicle in two layers that move together: the bodywork tinted with the
 * vehicle's colour, then the instance's own face sprite over it without that tint.
 */
#include "minigames/action_wash_service/service/obj_service_ts.h"

#include "runtime/device/input.h"
#include "runtime/graphics/draw.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/stages/stage_tables.h"

namespace corvantis {

void obj_service_ts::on_create() {
    depth = -1000;
    bodywork = loadSprite("background/bg_service_frame.png", "spr_servise_bg_frame");
    s_color = get_color(get_name_ts());
    set_sprite(loadSprite("game_service/face.json", "spr_service_face"));
}

void obj_service_ts::on_draw() {
    draw_sprite(bodywork, 0, {.position = position, .tint = s_color});
    draw_self();
}

// A developer can push it about with the arrow keys.
void obj_service_ts::on_step() {
    const auto push = [](Key key) { return input().key_held(key) ? 20.0 : 0.0; };
    // Opposite keys held together cancel out, and a single one moves it 20 units a step.
    position += {push(Key::right) - push(Key::left), push(Key::down) - push(Key::up)};
}

}  // namespace corvantis
