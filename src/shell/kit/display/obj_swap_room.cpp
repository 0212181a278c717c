/*
 * Covers a room change with a picture of the old screen. While it lives, automatic presentation is
 * off and it draws the screen itself, fading or sliding from the old picture to the drawing
 * surface. It is persistent, so that it outlives the room it began in.
 */
#include "shell/kit/display/obj_swap_room.h"

#include "runtime/graphics/draw.h"
#include "runtime/graphics/graphics.h"
#include "runtime/world/queries.h"
#include "shell/kit/support/maths.h"

namespace corvantis {
namespace {

constexpr double strongest_blur = 20;

}  // namespace

void obj_swap_room::on_create() {
    persistent = true;
    screenshot = screen_to_sprite();
    graphics().set_automatic_presentation(false);
}

void obj_swap_room::on_destroy() {
    screenshot.free();
    // Another swap may still be drawing, so presentation goes back to automatic only when none is
    // left.
    if (!exists<obj_swap_room>()) graphics().set_automatic_presentation(true);
}

void obj_swap_room::on_post_draw() {
    const Rect area = graphics().presented_area();
    type == Transition::fade ? draw_fade(area) : draw_slide(area);
    // The step follows the drawing: from 0 in steps of 0.25, the frames show 0, 0.25, 0.5 and
    // 0.75.
    pos += anim_sped;
    if (reached(pos, 1)) destroy();
}

void obj_swap_room::draw_fade(const Rect& area) const {
    {
        const BlendScope opaque{Blend::none};
        draw_sprite_stretched(screenshot, 0, area);
    }
    graphics().draw_drawing_surface(area, pos);
}

void obj_swap_room::draw_slide(const Rect& area) const {
    const double eased = get_pos_easing_anim(pos);
    const Vec2 width{area.width(), 0};

    draw_clear(colours::black);
    {
        // The blur is zero at both ends and reaches its full 20 halfway, at eased 0.5.
        const ShaderScope blur{shd_hrz_blur{std::sin(eased * std::numbers::pi) * strongest_blur}};
        const BlendScope opaque{Blend::none};
        // The two pictures share an edge: at eased 0.25 and a width of 1000, the old one is moved
        // by -250 and the new one by 750.
        draw_sprite_stretched(screenshot, 0, area.moved(-width * eased));
        graphics().draw_drawing_surface(area.moved(width * (1 - eased)));
    }
    // On a very wide screen both pictures pass behind the black bars.
    draw_rectangle({0, area.top, area.left, area.bottom}, colours::black);
    // The right bar takes its width from the left one, which relies on the area being centred.
    draw_rectangle({area.right, area.top, area.right + area.left, area.bottom}, colours::black);
}

}  // namespace corvantis
