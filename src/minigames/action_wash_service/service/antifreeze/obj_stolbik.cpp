/*
 * Shows the level as one of three movements: action_1 for the demonstration, which does not run on
 * to full, and action_2 or action_3, which do. The hand is drawn only during the first rise of
 * action_1.
 */
#include "minigames/action_wash_service/service/antifreeze/obj_stolbik.h"

#include "minigames/action_wash_service/service/antifreeze/obj_cap.h"
#include "shell/kit/sound/snd.h"
#include "shell/kit/support/maths.h"

namespace corvantis {
namespace {

constexpr int waiting_frame = 80;  // from here on the demonstration's level only ripples
constexpr int top_up_frame = 31;

}  // namespace

void obj_stolbik::on_create() {
    set_sprite(tank_skeleton());
    skeleton().play(level);
}

void obj_stolbik::on_animation_end() {
    if (skeleton().playing("action_1")) {
        // Going back to this frame repeats just the tail of action_1, so the level holds until
        // top_up() replaces the animation.
        set_frame(waiting_frame);
        help_cheker = false;
    } else if (any_equals(skeleton().animation(), "action_2", "action_3")) {
        skeleton().play("full");
    }
}

void obj_stolbik::on_step() {
    if (skeleton().playing("action_1")) hand.bob.advance();
    // The frame is compared with a tolerance, as it may not land exactly on a whole number.
    if (skeleton().playing("action_2") && nearly(frame(), top_up_frame)) snd(Sound::service_top_up);
}

void obj_stolbik::on_draw() {
    draw_self();
    if (skeleton().playing("action_1") && help_cheker) hand.draw(position + Vec2{433, 0}, PointingHand::leaning);
}

}  // namespace corvantis
