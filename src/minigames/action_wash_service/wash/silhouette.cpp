/*
 * Paints a vehicle once onto a room-sized canvas, keeps the solid pixels as a mask, and cuts the
 * wash's overlays to it. The constructor has to run first, because the grid and both overlays read
 * the shape and placement it leaves behind. Each overlay is painted in room coordinates, then
 * cropped by cut_out, which also frees the canvas.
 */
#include "minigames/action_wash_service/wash/silhouette.h"

#include <functional>

#include "runtime/base/random.h"
#include "runtime/graphics/draw.h"
#include "runtime/world/world.h"
#include "shell/kit/display/sprite_cache.h"

namespace corvantis {
namespace {

constexpr int solid_alpha = 160;
constexpr int inside_alpha = 20;
constexpr double lattice_size = 1024;
constexpr Colour mud = make_colour(51, 31, 13);

Surface painted(const std::function<void()>& paint) {
    const Surface canvas = Surface::create(room_size());
    const TargetScope target{canvas};
    paint();
    return canvas;
}

}  // namespace

// The drawn shape already carries the vehicle's scale. Whatever goes through `inner` is scaled a
// second time, as the lattice and the soap are; the dirt uses the position alone.
Silhouette::Silhouette(const Instance& vehicle) : inner{vehicle.position, vehicle.scale} {
    const Surface canvas = painted([&] {
        const ShaderScope solid_only{AlphaTest{solid_alpha}};
        vehicle.draw_self();
    });
    shape = canvas.to_sprite();
    shape.set_origin(vehicle.position);
    canvas.free();
}

std::vector<Vec2> Silhouette::grid(double step) const {
    const Vec2 corner = inner.to_room(-inner.position);
    // The lattice shrinks with the vehicle while the step stays: scale 0.5 and step 16 give 1024 *
    // 0.5 / 16 = 32 columns and as many rows.
    const long lines = std::lround(lattice_size * inner.scale.x / step);

    std::vector<Vec2> points;
    for (int column = 0; column < lines; ++column) {
        for (int row = 0; row < lines; ++row) {
            const Vec2 point = corner + Vec2{column * step, row * step};
            if (shape.covers(inner.to_local(point), 0, inside_alpha)) points.push_back(point);
        }
    }
    return points;
}

Sprite Silhouette::paint_dirt(const std::vector<Vec2>& splats) const {
    return cut_out(painted([&] {
        // The order counts: splats pile up, one mud colour covers them, and the shape masks the
        // result last.
        const BlendScope piling_up{Blend::add};
        for (const Vec2 place : splats) draw_sprite(builtin_sprite("spr_dirt"), random_int(0, 3), {place, {0.5, 0.5}});

        const BlendScope colouring{Blend::colour_only};
        draw_rectangle(Rect::at({}, room_size()), mud);

        const BlendScope cutting{Blend::mask};
        draw_sprite(shape, 0, inner.position);
    }));
}

Sprite Silhouette::paint_soap() const {
    return cut_out(painted([&] {
        draw_sprite(shape, 0, inner);

        // The lather takes the shape's outline, and leaves its own gaps in it.
        for (const Blend blend : {Blend::mask, Blend::colour_only}) {
            const BlendScope lathering{blend};
            draw_sprite(builtin_sprite("spr_foam"), 0, inner.position);
        }
    }));
}

// No larger than the vehicle, since it is drawn in every frame.
Sprite Silhouette::cut_out(Surface canvas) const {
    const Rect part = shape.box().moved(inner.position);
    const Sprite overlay = canvas.to_sprite(part);
    // With the vehicle at (512, 288) and a crop from (400, 200) the origin is (112, 88), so
    // drawing at the vehicle's position puts the overlay back in place.
    overlay.set_origin(inner.position - part.top_left());
    canvas.free();
    return overlay;
}

}  // namespace corvantis
