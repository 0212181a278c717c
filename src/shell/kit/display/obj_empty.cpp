/*
 * Creates picture holders from cached sprites, and lets the wheel and Shift adjust and inspect
 * them on the screen.
 */
#include "shell/kit/display/obj_empty.h"

#include "runtime/device/input.h"
#include "runtime/text/text.h"
#include "runtime/world/world.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/support/debug_log.h"

namespace corvantis {

void obj_empty::on_wheel(int notches) {
    // Each holder tests its own box, so where pictures overlap, all those under the mouse change
    // depth together.
    if (!box().contains(mouse_position())) return;

    // Three notches change the depth by 3, or by 30 with Shift held.
    depth += notches * (input().key_held(Key::shift) ? 10 : 1);
    dlog_ext(*this, depth);
}

// Over everything, or the vehicle in front of the picture would hide it.
void obj_empty::on_draw_end() {
    if (!input().key_held(Key::shift)) return;

    draw_text(cat("X: ", position.x, " Y: ", position.y), {.size = 16}, {position + Vec2{0, 20}}, anchors::top_left);
}

Ref<obj_empty> create_obj_sprite(std::string_view name, std::string_view path, Vec2 position, double depth) {
    const auto holder = create_at_depth<obj_empty>(position, depth);
    holder->set_sprite(loadSprite(path, name));
    return holder;
}

}  // namespace corvantis
