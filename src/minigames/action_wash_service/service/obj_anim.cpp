#include "minigames/action_wash_service/service/obj_anim.h"

#include "runtime/base/strings.h"
#include "runtime/text/text.h"
#include "shell/kit/support/maths.h"

namespace corvantis {

obj_anim::obj_anim(Ref<Instance> owner, const Sprite& picture, std::string_view animation) : perent(std::move(owner)) {
    set_sprite(picture);
    skeleton().play(animation);
}

void obj_anim::close() {
    if (!any_equals(skeleton().animation(), "action_2", "idle_2")) skeleton().play("action_2");
}

void obj_anim::on_animation_end() {
    if (skeleton().playing("action_1")) {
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
}

void obj_anim::on_draw() {
    draw_self();
    if (!dev_draw) return;

    draw_text(cat("depth: ", depth, "\nx_coord: ", position.x, "\ny_coord: ", position.y, "\nmode: ", mode,
                  "\nanim: ", skeleton().animation()),
              {.size = 16, .align = TextAlign::left}, {position - Vec2{0, 30}}, anchors::top_left);
}

}  // namespace corvantis
