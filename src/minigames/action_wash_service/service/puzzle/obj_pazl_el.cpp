/*
 * Draws a missing piece's white outline first and its picture over it, at the depth of the fixed
 * pieces.
 */
#include "minigames/action_wash_service/service/puzzle/obj_pazl_el.h"

#include "minigames/common/held_tools.h"

namespace corvantis {

obj_pazl_el::obj_pazl_el(const Sprite& picture, double size) {
    depth = -100;
    set_sprite(picture);
    set_scale(size);
}

void obj_pazl_el::on_draw() {
    draw_white_outline(sprite(), 0, *this);
    draw_self();
}

}  // namespace corvantis
