/*
 * Records what is painted on a surface and turns it into textures on demand. Painting goes into
 * the canvas's strokes; content() wraps a copy of them in a deferred texture and keeps that as the
 * snapshot until open_for_painting() drops it. Sprites share the snapshot's texture, so later
 * painting does not alter them.
 */
#include "runtime/graphics/surface.h"

#include "runtime/graphics/graphics_parts.h"

namespace corvantis {
namespace {

PixelSize pixels_for(Vec2 size) {
    const auto side = [](double length) {
        // Rounds up, so that 100.2 takes 101 pixels, while the tolerance keeps a rounding error
        // just above 200 from adding a pixel. Zero, negative and NaN lengths fail the comparison
        // and give 1.
        return length > 1 ? static_cast<int>(std::ceil(std::min(length, 1.0 * max_image_side) - tolerance)) : 1;
    };
    return {side(size.x), side(size.y)};
}

}  // namespace

Canvas::Canvas(Vec2 size, double density) : pixels(pixels_for(size * density)), density(density) {}

const std::shared_ptr<Texture>& Canvas::content() {
    if (!snapshot) snapshot = graphics().parts().deferred(pixels, density, std::make_shared<DrawList>(strokes));
    return snapshot;
}

DrawList& Canvas::open_for_painting() {
    // A rendered snapshot is painted back as the base for what follows. One that is not rendered
    // needs no copy, since the strokes still hold its drawing. The reset makes the next content()
    // include the new strokes.
    if (snapshot && snapshot->gpu()) strokes.add_copy(snapshot, snapshot->whole());
    snapshot.reset();
    return strokes;
}

Canvas* canvas_of(Surface surface) {
    return Graphics::exists() ? graphics().parts().surfaces.find(surface.id) : nullptr;
}

Surface Surface::create(Vec2 size, double density) {
    Surface surface;
    surface.id = graphics().parts().surfaces.add({size, density});
    return surface;
}

bool Surface::exists() const { return canvas_of(*this) != nullptr; }

void Surface::free() const {
    if (exists()) graphics().parts().surfaces.remove(id);
}

Vec2 Surface::size() const {
    const Canvas* canvas = canvas_of(*this);
    return canvas ? canvas->size() : Vec2{};
}

Sprite Surface::to_sprite() const {
    Canvas* canvas = canvas_of(*this);
    return canvas ? Sprite::from_texture(canvas->content()) : Sprite{};
}

Sprite Surface::to_sprite(const Rect& part) const {
    Canvas* canvas = canvas_of(*this);
    if (!canvas) return {};
    const std::shared_ptr<Texture>& content = canvas->content();
    const double density = content->density();
    const PixelSize size = pixels_for(part.size() * density);
    auto copy = std::make_shared<DrawList>();
    // Uses the rounded size, not the part's own, so that the area copied matches the new texture
    // pixel for pixel.
    copy->add_copy(content, Rect::at(part.top_left() * density, {1.0 * size.width, 1.0 * size.height}));
    return Sprite::from_texture(graphics().parts().deferred(size, density, std::move(copy)));
}

Image Surface::read() const {
    Canvas* canvas = canvas_of(*this);
    if (!canvas) return {};
    Image image = graphics().parts().renderer().read(*canvas->content());
    image.density = canvas->content()->density();
    unpremultiply(image);
    return image;
}

}  // namespace corvantis
