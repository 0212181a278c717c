#pragma once

#include <array>
#include <string>
#include <string_view>

#include "runtime/graphics/surface.h"
#include "runtime/text/text.h"

namespace corvantis {

inline constexpr TextStyle font0{.size = 18, .align = TextAlign::left};
inline constexpr Colour grey = rgb_to_bgr(0x808080);
inline constexpr Colour purple = rgb_to_bgr(0x800080);

void draw_label(Vec2 position, std::string_view text, Colour colour, Vec2 anchor = anchors::centre);

// A label whose colour runs between its corners: top-left, top-right, bottom-right, bottom-left. The caller frees it.
Surface gradient_label(std::string_view text, const std::array<Colour, 4>& corners);

// Filled, with a black outline.
void draw_box(const Rect& area, Colour fill);

// From its top-left corner, with an outline of one unit. A "#" starts a new line.
void draw_text_outline_t(Vec2 position, std::string text, Colour colour, Colour outline, double scale, double angle);

}  // namespace corvantis
