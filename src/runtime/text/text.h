#pragma once

#include <compare>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/base/current.h"
#include "runtime/base/placement.h"
#include "runtime/graphics/sprite.h"

namespace corvantis {

class Fonts;

enum class TextAlign { left, centre, right };

// Sizes are layout units; a width or height of 0 sets no limit.
struct TextStyle {
    double size = 24;
    double width = 0;   // lines wrap here; a word that is wider still makes the text smaller
    double height = 0;  // the text is made smaller until its lines fit
    TextAlign align = TextAlign::centre;
    bool bold = true;
    bool underline = false;

    friend auto operator<=>(const TextStyle&, const TextStyle&) = default;  // NOLINT(modernize-use-nullptr)
};

// Which point of a text lands on its position, in fractions of its size.
namespace anchors {
inline constexpr Vec2 top_left{0, 0};
inline constexpr Vec2 middle_left{0, 0.5};
inline constexpr Vec2 centre{0.5, 0.5};
}  // namespace anchors

// Sets UTF-8 text of any of the game's scripts in the fonts of the content's "fonts/" folder, which are opened on
// first need. Glyphs are white: the tint they are drawn with is their colour.
class Typesetter : public Current<Typesetter> {
public:
    Typesetter();
    ~Typesetter();

    // A new sprite, with its origin at the centre. The caller frees it.
    Sprite make_sprite(std::string_view text, const TextStyle& style);

    // A sprite that stays the typesetter's, for use at once.
    Sprite cached_sprite(std::string_view text, const TextStyle& style);

private:
    std::unique_ptr<Fonts> fonts;
    std::map<std::pair<std::string, TextStyle>, Sprite> cache;
};

Sprite text_sprite(std::string_view text, const TextStyle& style);
Vec2 text_size(std::string_view text, const TextStyle& style);
void draw_text(std::string_view text, const TextStyle& style, const Placement& placement,
               Vec2 anchor = anchors::centre);

}  // namespace corvantis
