#pragma once

#include <variant>

#include "runtime/base/geometry.h"

namespace corvantis {

// Blurs along x over `blur_lvl` pixels of the picture drawn; 0 leaves it sharp.
struct shd_hrz_blur {
    double blur_lvl = 0;
    bool operator==(const shd_hrz_blur&) const = default;
};

// Grey, with the opacity kept.
struct shd_desaturateL {
    bool operator==(const shd_desaturateL&) const = default;
};

// Only what lies inside the rectangle, in the coordinates drawn in.
struct shd_rectCutOut {
    Rect v_rect;
    bool operator==(const shd_rectCutOut&) const = default;
};

// The same, fading out over the last `f_border` units inside each edge.
struct shd_rectCutOutSmooth {
    Rect v_rect;
    double f_border = 0;
    bool operator==(const shd_rectCutOutSmooth&) const = default;
};

// The picture's silhouette, filled with the tint.
struct shd_colf {
    bool operator==(const shd_colf&) const = default;
};

// Leaves out the pixels whose alpha is below `least` (0 to 255).
struct AlphaTest {
    int least = 0;
    bool operator==(const AlphaTest&) const = default;
};

// The two programs that bend a band of picture along a hose's curve. They draw alike; each hose names the one that it
// was made for.
enum class CurveShader { shd_textured_curve4p, shd_textured_curve4pw };

using Shader = std::variant<std::monostate, shd_hrz_blur, shd_desaturateL, shd_rectCutOut, shd_rectCutOutSmooth,
                            shd_colf, AlphaTest>;

enum class Blend {
    normal,
    none,         // replaces what is there, opacity included
    add,          // colours and opacities add up
    colour_only,  // paints over what is there and leaves its opacity as it is
    mask,         // multiplies the opacity of what is there by that of what is drawn
};

}  // namespace corvantis
