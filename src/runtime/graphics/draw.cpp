/*
 * Turns each draw call into patches or a curve and records them in the current draw list together
 * with the pen's state; no pixel is filled here. Sprites, surfaces and quads carry their texture,
 * plain shapes a null one. The scopes change the pen that later calls record with, so a shader,
 * blend or view counts only for what is drawn after it is set.
 */
#include "runtime/graphics/draw.h"

#include "runtime/graphics/graphics_parts.h"

namespace corvantis {
namespace {

constexpr int circle_sides = 64;

// Without a current list the patch is dropped.
void record(const std::shared_ptr<Texture>& texture, const Patch& patch) {
    Graphics::Parts& parts = graphics().parts();
    if (DrawList* list = parts.list()) list->add(parts.pen.state, texture, patch);
}

void record_shape(const Corners& corners, Pixel paint) { record(nullptr, plain_patch(corners, paint)); }

// Null when the sprite has no data or no texture, on which the callers draw nothing.
const SpriteData* picture_of(Sprite sprite) {
    const SpriteData* data = data_of(sprite);
    return data && data->texture ? data : nullptr;
}

// Keeps half a pixel clear of the neighbouring frames, which would shine through at the edges.
Rect sampled_part(const Texture& texture, double frame) {
    Rect part = texture.frame_part(frame);
    if (texture.frames() > 1) {
        part.left += 0.5;
        part.right -= 0.5;
    }
    return part;
}

// Scales along the picture's own axes, then turns, then moves. The down axis is the right axis
// turned a quarter, so at angle 0 they are (1, 0) and (0, 1).
Corners placed(const Rect& local, const Placement& placement) {
    const Vec2 right = rotated({1, 0}, placement.angle);
    const Vec2 down{-right.y, right.x};
    Corners corners = corners_of(local);
    for (Vec2& corner : corners) {
        corner = placement.position + right * (corner.x * placement.scale.x) + down * (corner.y * placement.scale.y);
    }
    return corners;
}

Patch sprite_patch(const SpriteData& picture, double frame, const Placement& placement) {
    const Texture& texture = *picture.texture;
    // Shifted by the origin, so that this point of the picture lands on the placement's position
    // and is what it turns around. Dividing by the density makes a frame of 200 texture pixels at
    // density 2 cover 100 units.
    const Rect local = Rect::at(-picture.origin, texture.frame_size() / texture.density());
    return plain_patch(placed(local, placement), paint_of(placement.tint, placement.alpha),
                       sampled_part(texture, frame));
}

// The band between two circles; the paint runs from the one to the other.
void record_ring(Vec2 centre, double inner, Pixel inner_paint, double outer, Pixel outer_paint) {
    for (int side = 0; side < circle_sides; ++side) {
        const Vec2 from = polar(1, 360.0 * side / circle_sides);
        // The remainder brings the last side back to exactly angle 0, so that no gap is left where
        // the ring closes.
        const Vec2 to = polar(1, 360.0 * ((side + 1) % circle_sides) / circle_sides);
        record(nullptr,
               {.corners{centre + from * outer, centre + to * outer, centre + to * inner, centre + from * inner},
                .paints{outer_paint, outer_paint, inner_paint, inner_paint}});
    }
}

}  // namespace

void draw_placed_sprite(Sprite sprite, double frame, const Placement& placement) {
    if (const SpriteData* picture = picture_of(sprite)) {
        record(picture->texture, sprite_patch(*picture, frame, placement));
    }
}

void draw_sprite_part(Sprite sprite, double frame, const Rect& part, const Placement& placement) {
    const SpriteData* picture = picture_of(sprite);
    if (!picture) return;
    // What the part asks for beyond the sprite's edge is left out, not stretched.
    const Rect shown = intersection(part, Rect::at({}, sprite.size()));
    if (shown.empty()) return;
    const Texture& texture = *picture->texture;
    // From the sprite's units to texture pixels: at density 2, a part that starts 10 units in
    // starts 20 pixels into the frame.
    const Rect pixels = Rect::at(texture.frame_part(frame).top_left() + shown.top_left() * texture.density(),
                                 shown.size() * texture.density());
    // The placement refers to the corner of the part as asked for, not as cut. A part from -5 is
    // shown from 0, and moving it by 5 leaves it where it would have been uncut.
    draw_quad(picture->texture, {intersection(pixels, sampled_part(texture, frame)),
                                 placed(shown.moved(-part.top_left()), placement), placement.tint, placement.alpha});
}

void draw_sprite_stretched(Sprite sprite, double frame, const Rect& area, Colour tint, double alpha) {
    if (const SpriteData* picture = picture_of(sprite)) {
        draw_quad(picture->texture, {sampled_part(*picture->texture, frame), corners_of(area), tint, alpha});
    }
}

void draw_sprite_quad(Sprite sprite, double frame, const Corners& corners, double alpha) {
    if (const SpriteData* picture = picture_of(sprite)) {
        draw_quad(picture->texture, {sampled_part(*picture->texture, frame), corners, colours::white, alpha});
    }
}

void draw_sprite_at_each(Sprite sprite, double frame, const Placement& placement, std::span<const Vec2> positions) {
    const SpriteData* picture = picture_of(sprite);
    if (!picture) return;
    // Turned and scaled once for all copies; each position is then added to the placement's own.
    const Patch model = sprite_patch(*picture, frame, placement);
    for (const Vec2 position : positions) {
        Patch patch = model;
        for (Vec2& corner : patch.corners) corner += position;
        record(picture->texture, patch);
    }
}

void draw_surface(Surface surface, const Placement& placement) {
    if (Canvas* canvas = canvas_of(surface)) {
        const SpriteData picture{.texture = canvas->content()};
        record(picture.texture, sprite_patch(picture, 0, placement));
    }
}

void draw_quad(const std::shared_ptr<Texture>& texture, const Quad& quad) {
    if (texture) record(texture, plain_patch(quad.corners, paint_of(quad.tint, quad.alpha), quad.part));
}

void draw_clear(Colour colour, double alpha) {
    if (DrawList* list = graphics().parts().list()) list->clear(paint_of(colour, alpha));
}

void draw_line(Vec2 from, Vec2 to, Colour colour, double alpha, double width) {
    // Half the width to either side, at a right angle to the line.
    const Vec2 aside = polar(width / 2, direction(from, to) + 90);
    record_shape({from + aside, to + aside, to - aside, from - aside}, paint_of(colour, alpha));
}

void draw_rectangle(const Rect& area, Colour colour, double alpha) {
    record_shape(corners_of(area), paint_of(colour, alpha));
}

void draw_rectangle_outline(const Rect& area, Colour colour, double alpha) {
    const Corners outer = corners_of(area);
    const Corners inner = corners_of({area.left + 1, area.top + 1, area.right - 1, area.bottom - 1});
    // Four patches, one for each side, meet along the slanted corners and so never overlap, which
    // would show when alpha is below 1. The line lies inside the area and is one unit wide.
    for (std::size_t from = 0; from < outer.size(); ++from) {
        const std::size_t to = (from + 1) % outer.size();
        record_shape({outer[from], outer[to], inner[to], inner[from]}, paint_of(colour, alpha));
    }
}

void draw_disc(Vec2 centre, double radius, Colour colour, double alpha) {
    const Pixel paint = paint_of(colour, alpha);
    // With an inner radius of 0 each side shrinks to a triangle. A radius of 10 is solid up to 9.5
    // and fades out by 10.5.
    record_ring(centre, 0, paint, radius - 0.5, paint);
    record_ring(centre, radius - 0.5, paint, radius + 0.5, {});  // a soft rim, against jagged edges
}

void draw_circle(Vec2 centre, double radius, Colour colour, double alpha) {
    const Pixel paint = paint_of(colour, alpha);
    // The paint is full only at the radius itself and fades over one unit both inwards and
    // outwards.
    record_ring(centre, radius - 1, {}, radius, paint);
    record_ring(centre, radius, paint, radius + 1, {});
}

void draw_triangle_strip(std::span<const StripPoint> points) {
    // Each point from the third on closes a triangle with the two before it, so 5 points give 3.
    // Adding to the index, not subtracting from the size, keeps fewer than three points from
    // wrapping below zero.
    for (std::size_t first = 0; first + 2 < points.size(); ++first) {
        Patch triangle;
        for (std::size_t corner = 0; corner < triangle.corners.size(); ++corner) {
            // A patch has four corners, so the third point is used twice.
            const StripPoint& point = points[first + std::min<std::size_t>(corner, 2)];
            triangle.corners[corner] = point.position;
            triangle.paints[corner] = paint_of(point.colour, point.alpha);
        }
        record(nullptr, triangle);
    }
}

void draw_textured_curve(Sprite sprite, const CurveStrip& strip) {
    const SpriteData* picture = picture_of(sprite);
    if (!picture || strip.segments < 2) return;
    Graphics::Parts& parts = graphics().parts();
    if (DrawList* list = parts.list()) list->add(parts.pen.state, picture->texture, strip);
}

// Saves the whole pen, so that one step back undoes any shader, blend, target and view set since.
DrawScope::DrawScope() { graphics().parts().outer_pens.push_back(graphics().parts().pen); }

// Takes the latest saved pen, so scopes must end in the reverse order of their start.
DrawScope::~DrawScope() {
    Graphics::Parts& parts = graphics().parts();
    parts.pen = parts.outer_pens.back();
    parts.outer_pens.pop_back();
}

ShaderScope::ShaderScope(const Shader& shader) { graphics().parts().pen.state.shader = shader; }

BlendScope::BlendScope(Blend blend) { graphics().parts().pen.state.blend = blend; }

// The view has the surface's own size, so drawing is not scaled, and the given corner falls on the
// surface's top-left.
TargetScope::TargetScope(Surface surface, Vec2 corner) {
    Pen& pen = graphics().parts().pen;
    pen.target = surface;
    pen.state.view = Rect::at(corner, surface.size());
}

}  // namespace corvantis
