#pragma once

#include <array>
#include <memory>
#include <span>

#include "runtime/base/placement.h"
#include "runtime/graphics/shaders.h"
#include "runtime/graphics/sprite.h"
#include "runtime/graphics/surface.h"

// These functions only record: for the surface of the innermost TargetScope (in any event), or else for the frame
// (in draw events; at other times they do nothing). Frame numbers are rounded down and wrap round.
namespace corvantis {

// Pictures. A skeleton's sprite is drawn by runtime/skeleton, not by these.
void draw_placed_sprite(Sprite sprite, double frame, const Placement& placement);
inline void draw_sprite(Sprite sprite, double frame, Vec2 position) { draw_placed_sprite(sprite, frame, {position}); }
// A template only so that a bare {x, y}, which would fit either, means the position.
template <class = void>
void draw_sprite(Sprite sprite, double frame, const Placement& placement) {
    draw_placed_sprite(sprite, frame, placement);
}
// `part` counts from the picture's top-left corner, and its own top-left corner lands on the position.
void draw_sprite_part(Sprite sprite, double frame, const Rect& part, const Placement& placement);
void draw_sprite_stretched(Sprite sprite, double frame, const Rect& area, Colour tint = colours::white,
                           double alpha = 1);
// Where the picture's corners go: top-left, top-right, bottom-right, bottom-left.
using Corners = std::array<Vec2, 4>;
void draw_sprite_quad(Sprite sprite, double frame, const Corners& corners, double alpha = 1);
// The same picture at many positions, which are added to the placement's.
void draw_sprite_at_each(Sprite sprite, double frame, const Placement& placement, std::span<const Vec2> positions);

// A surface's origin is its top-left corner.
void draw_surface(Surface surface, const Placement& placement);

// A piece of a texture (see texture.h), for skeletons. Consecutive quads of one texture share a draw call.
struct Quad {
    Rect part;        // in the texture's pixels
    Corners corners;  // of that part
    Colour tint = colours::white;
    double alpha = 1;
};
void draw_quad(const std::shared_ptr<Texture>& texture, const Quad& quad);

// Shapes.
void draw_clear(Colour colour, double alpha = 1);  // replaces everything on the target
void draw_line(Vec2 from, Vec2 to, Colour colour, double alpha = 1, double width = 1);
void draw_rectangle(const Rect& area, Colour colour, double alpha = 1);
void draw_rectangle_outline(const Rect& area, Colour colour, double alpha = 1);
void draw_disc(Vec2 centre, double radius, Colour colour, double alpha = 1);
void draw_circle(Vec2 centre, double radius, Colour colour, double alpha = 1);  // the outline

struct StripPoint {
    Vec2 position;
    Colour colour = colours::white;
    double alpha = 1;
};
void draw_triangle_strip(std::span<const StripPoint> points);

// A hose or a cable: frame 0 of a picture, stretched once along a cubic Bezier curve.
struct CurveStrip {
    std::array<Vec2, 4> points;
    int segments = 80;
    double width = 1;  // the full thickness
    double shift = 0;  // along the band, in lengths of the picture
    double alpha = 1;
    CurveShader shader = CurveShader::shd_textured_curve4p;

    bool operator==(const CurveStrip&) const = default;
};
void draw_textured_curve(Sprite sprite, const CurveStrip& strip);

// Each scope holds until its end and then restores what was set before.
class DrawScope {
public:
    DrawScope(const DrawScope&) = delete;
    DrawScope& operator=(const DrawScope&) = delete;

protected:
    DrawScope();
    ~DrawScope();
};

//     const ShaderScope grey{shd_desaturateL{}};
struct ShaderScope : DrawScope {
    [[nodiscard]] explicit ShaderScope(const Shader& shader);
};

struct BlendScope : DrawScope {
    [[nodiscard]] explicit BlendScope(Blend blend);
};

// Draws on a surface, whose top-left corner stands for the point `corner`.
struct TargetScope : DrawScope {
    [[nodiscard]] explicit TargetScope(Surface surface, Vec2 corner = {});
};

}  // namespace corvantis
