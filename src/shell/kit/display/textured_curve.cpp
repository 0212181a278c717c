/*
 * Holds a picture and its segment count between frames and passes them on with each draw's points,
 * width and shift.
 */
#include "shell/kit/display/textured_curve.h"

#include "runtime/graphics/draw.h"

namespace corvantis {

void TexturedCurve::prepare(int segments, const Sprite& picture) { band = Band{picture, segments}; }

void TexturedCurve::draw_band(CurveShader shader, const std::array<Vec2, 4>& points, double width, double shift) const {
    if (!band) return;
    // The opacity is read at each draw, so a fade needs no new prepare().
    draw_textured_curve(band->picture, {.points = points,
                                        .segments = band->segments,
                                        .width = width,
                                        .shift = shift,
                                        .alpha = alpha,
                                        .shader = shader});
}

}  // namespace corvantis
