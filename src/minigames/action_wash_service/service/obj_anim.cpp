/*
 * Plays a skeleton animation on behalf of an owner, tells the owner when an action has run out,
 * and goes when the owner goes. On each step it also shifts depths, its own or those of gears,
 * bolt heads and caps, so that they overlap properly; the lower depth is in front.
 */
#include "minigames/action_wash_service/service/obj_anim.h"

#include "minigames/action_wash_service/service/antifreeze/obj_cap.h"
#include "minigames/action_wash_service/service/bolts/obj_nut_hole.h"
#include "minigames/action_wash_service/service/cleaning/obj_service_pistole.h"
#include "minigames/action_wash_service/service/puzzle/obj_pazl_p.h"
#include "runtime/base/strings.h"
#include "runtime/text/text.h"
#include "runtime/world/queries.h"
#include "shell/kit/support/maths.h"

namespace corvantis {

obj_anim::obj_anim(Ref<Instance> owner, const Sprite& picture, std::string_view animation) : perent(std::move(owner)) {
    set_sprite(picture);
    skeleton().play(animation);
}

// Does nothing when the closing action is running or over, so repeated calls do not start it
// again.
void obj_anim::close() {
    if (!any_equals(skeleton().animation(), "action_2", "idle_2")) skeleton().play("action_2");
}

void obj_anim::on_animation_end() {
    if (skeleton().playing("action_1")) {
        // The idle animation is set before the owner is told, because the owner may destroy this
        // instance in answer, as the blow-gun does with its litter.
        skeleton().play("idle_1");
        Callback{perent, action_1_ended}.raise();
    } else if (skeleton().playing("action_2")) {
        skeleton().play("idle_2");
        Callback{perent, action_2_ended}.raise();
    }
}

void obj_anim::on_key_press(Key key) {
    if (key == character_key('Z')) dev_draw = !dev_draw;
}

void obj_anim::on_step() {
    if (!perent) destroy();
    keep_drawing_order();
}

// Loose gears pass over a lid and placed ones lie under it; the bolt heads and the filler cap stay under it too. A puff
// at the top of the engine never covers the blow-gun.
void obj_anim::keep_drawing_order() {
    // A puff can only be moved back here: at depth -1010 it drops to the gun's -1005, while one at
    // -3 stays.
    for (const obj_service_pistole& gun : each<obj_service_pistole>()) {
        if (position.y <= 100 && depth < gun.depth) depth = gun.depth;
    }
    for (obj_pazl_p& gear : each<obj_pazl_p>()) {
        // With the lid at -10, a loose gear at -10 or behind moves to -11, and a placed one at -10
        // or in front moves to -9. Gears already on the right side keep their depth.
        if (!gear.busy && gear.depth >= depth) gear.depth = depth - 1;
        if (gear.busy && gear.depth <= depth) gear.depth = depth + 1;
    }
    const auto keep_under = [this](Instance& part) {
        if (part.depth <= depth) part.depth = depth + 1;
    };
    for (obj_nut_hole& head : each<obj_nut_hole>()) keep_under(head);
    for (obj_cap& cap : each<obj_cap>()) keep_under(cap);
}

void obj_anim::on_draw() {
    draw_self();
    if (!dev_draw) return;

    draw_text(cat("depth: ", depth, "\nx_coord: ", position.x, "\ny_coord: ", position.y, "\nmode: ", mode,
                  "\nanim: ", skeleton().animation()),
              {.size = 16, .align = TextAlign::left}, {position - Vec2{0, 30}}, anchors::top_left);
}

}  // namespace corvantis
