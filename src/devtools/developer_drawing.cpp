/*
 * Helpers that draw the labels, boxes and outlined text of the developer tools.
 */
#include "devtools/developer_drawing.h"

#include "runtime/graphics/draw.h"
#include "runtime/graphics/graphics.h"

namespace corvantis {

void draw_label(Vec2 position, std::string_view text, Colour colour, Vec2 anchor) {
    draw_text(text, font0, {.position = position, .tint = colour}, anchor);
}

Surface gradient_label(std::string_view text, const std::array<Colour, 4>& corners) {
    const Vec2 size = text_size(text, font0);
    const Surface label = Surface::create(size, graphics().density());
    // Sends the drawing below to the label until the function returns.
    const TargetScope target{label};
    // A strip zigzags through its points while the corners are given clockwise, so corner 3
    // (bottom-left) comes before corner 2.
    const StripPoint gradient[] = {
        {{0, 0}, corners[0]}, {{size.x, 0}, corners[1]}, {{0, size.y}, corners[3]}, {size, corners[2]}};
    draw_triangle_strip(gradient);
    // Only where the letters are.
    const BlendScope cut_out{Blend::mask};
    draw_text(text, font0, {.position = size * 0.5});
    return label;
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
    // Four copies shifted diagonally make the outline, and the text itself comes last to cover
    // their middle. The shift is not scaled, so the outline stays one unit wide at any scale.
    for (const Vec2 offset : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}}) draw(offset, outline);
    draw({}, colour);
}

}  // namespace corvantis
