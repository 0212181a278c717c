/*
 * Draws the pointing hand, which the swing lifts up to 10 units above its place.
 */
#include "minigames/action_wash_service/service/pointing_hand.h"

#include "runtime/graphics/draw.h"
#include "shell/kit/display/sprite_cache.h"

namespace corvantis {

void PointingHand::draw(Vec2 place, double angle) {
    // The hand gains a tenth a draw and stays at 1.
    hand_p_alpha = std::min(1.0, hand_p_alpha + 0.1);
    draw_sprite(loadSprite("game_gas/spr_hand_point.png", "hand_for_point"), 0,
                {.position = place - Vec2{0, 10 * bob.value()}, .angle = angle, .alpha = hand_p_alpha});
}

}  // namespace corvantis
