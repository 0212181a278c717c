#include "devtools/developer_drawing.h"

#include "runtime/graphics/draw.h"

namespace corvantis {

void draw_label(Vec2 position, std::string_view text, Colour colour, Vec2 anchor) {
    draw_text(text, font0, {.position = position, .tint = colour}, anchor);
}

void draw_box(const Rect& area, Colour fill) {
    draw_rectangle(area, fill);
    draw_rectangle_outline(area, colours::black);
}

void draw_text_outline_t(Vec2 position, std::string text, Colour colour, Colour outline, double scale, double angle) {
    std::ranges::replace(text, '#', '\n');
    const auto draw = [&](Vec2 offset, Colour tint) {
        draw_text(text, font0, {position + offset, {scale, scale}, angle, tint}, anchors::top_left);
    };
    for (const Vec2 offset : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}}) draw(offset, outline);
    draw({}, colour);
}

}  // namespace corvantis
