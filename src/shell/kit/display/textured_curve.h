#pragma once

#include <array>
#include <optional>

#include "runtime/graphics/shaders.h"
#include "runtime/world/instance.h"

namespace corvantis {

// A hose or a cable: an instance drawn as a band of picture bent along four points that change every frame. It
// prepares its band once, then bends it anew at each draw, at its own opacity.
class TexturedCurve : public Instance {
protected:
    // Either readies a band of that many segments (at least 2) along which frame 0 of the picture is stretched once,
    // in place of the band readied before.
    void textured_curve_init4p(int segments, const Sprite& picture) { prepare(segments, picture); }
    void textured_curve_init4pw(int segments, const Sprite& picture) { prepare(segments, picture); }

    // From the first point to the last, the two between shaping it. `width` is the full thickness and `shift` moves
    // the picture along the band by lengths of itself. Without a band it draws nothing.
    void draw_textured_curve4p(const std::array<Vec2, 4>& points, double width, double shift) const {
        draw_band(CurveShader::shd_textured_curve4p, points, width, shift);
    }
    void draw_textured_curve4pw(const std::array<Vec2, 4>& points, double width, double shift) const {
        draw_band(CurveShader::shd_textured_curve4pw, points, width, shift);
    }

    // The band goes with its instance; this lets it go sooner.
    void textured_curve_delete4p() { band.reset(); }

private:
    struct Band {
        Sprite picture;
        int segments;
    };

    void prepare(int segments, const Sprite& picture);
    void draw_band(CurveShader shader, const std::array<Vec2, 4>& points, double width, double shift) const;

    std::optional<Band> band;
};

}  // namespace corvantis
