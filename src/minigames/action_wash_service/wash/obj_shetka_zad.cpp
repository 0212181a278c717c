/*
 * Moves the brush behind the vehicle after the front one, and holds the dressing, animating and
 * rolling out that both share. It follows loosely until leave() hands it over to a path.
 */
#include "minigames/action_wash_service/wash/obj_shetka_zad.h"

#include <algorithm>

#include "minigames/action_wash_service/wash/obj_shetka.h"
#include "minigames/action_wash_service/wash/obj_wash_ts.h"
#include "runtime/world/queries.h"
#include "shell/kit/display/sprite_cache.h"

namespace corvantis {
namespace {

constexpr double trailing = 0.1;
constexpr double left_limit = 197;
constexpr double right_limit = 765;

}  // namespace

void obj_shetka_zad::on_create() {
    dress_brush(*this, loadSprite("game_wash/water_flows2.json", "spr_brush2"));
    depth = washed_vehicle().depth + 1;
}

void obj_shetka_zad::on_step() {
    const auto front = first<obj_shetka>();
    // At 765 with the front brush at 265, one step takes it to 715. Once leaving, it must skip
    // this, as the clamp would pull it back from its way to 1300.
    if (front && !leaving)
        position.x = std::clamp(std::lerp(position.x, front->position.x, trailing), left_limit, right_limit);
}

void obj_shetka_zad::leave() {
    leaving = true;
    roll_out(*this);
}

void dress_brush(Instance& brush, const Sprite& skeleton) {
    brush.set_sprite(skeleton);
    brush.skeleton().play("brush_idle");
    brush.set_scale(0.85);
}

// Called on each step of a drag, so an animation that is already playing is left to run on.
void keep_animating(Instance& brush, std::string_view animation) {
    if (!brush.skeleton().playing(animation)) brush.skeleton().play(animation);
}

void roll_out(Instance& brush) { brush.move_to({1300, brush.position.y}, 15); }

}  // namespace corvantis
