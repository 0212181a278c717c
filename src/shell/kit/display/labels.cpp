/*
 * Turns text into label sprites and looks up texts by key in the global language tables. Both
 * kinds of sprite get their style from text_style(), and differ in whether a box height is passed
 * along.
 */
#include "shell/kit/display/labels.h"

#include <algorithm>

#include "runtime/text/text.h"
#include "shell/kit/state/globals.h"

namespace corvantis {
namespace {

TextStyle text_style(double size, LabelStyle style, double width, double height) {
    return {.size = size,
            .width = width,
            .height = height,
            .bold = style != LabelStyle::plain,
            .underline = style == LabelStyle::link};
}

}  // namespace

Sprite& spr_text(TextSlot slot) { return global().spr_text.at(static_cast<std::size_t>(slot)); }

std::string oru_get_loc_text(std::string_view key) {
    const auto& keys = global().loc_key;
    const auto found = std::ranges::find(keys, key);
    // The two tables run side by side: a key's text has the same index, and of two equal keys the
    // first counts.
    return std::string{found == keys.end() ? "invalid key" : global().loc_val[found - keys.begin()]};
}

std::string oru_get_loc_text() { return "not enough parametres"; }

Sprite _text_to_sprite(std::string_view text, double size, LabelStyle style, double width) {
    return text_sprite(text, text_style(size, style, width, 0));
}

Sprite oru_resize(double size, std::string_view text, LabelStyle style, double width, double height) {
    constexpr double two_lines = 3;  // in glyph heights, with the spacing that tall scripts need
    // At size 20 and without a height, the box is 60 high.
    return text_sprite(text, text_style(size, style, width, height > 0 ? height : size * two_lines));
}

double text_scale_box(double width, double height, std::string_view text, const TextStyle& style) {
    const Vec2 size = text_size(text, style);
    // Text without extent would lead to a division by zero below. Otherwise the tighter side
    // decides: 200 by 50 in a box of 100 by 50 gives 0.5.
    if (size.x <= 0 || size.y <= 0) return 1;
    return std::min({1.0, width / size.x, height / size.y});
}

}  // namespace corvantis
