#pragma once

#include <cstdint>

#include "runtime/base/geometry.h"
#include "runtime/graphics/image.h"
#include "runtime/graphics/sprite.h"

namespace corvantis {

class Canvas;

// A checked handle to a picture that the game paints on (see TargetScope); empty for "none". It keeps its content
// until it is freed. Using or freeing a dead surface does nothing.
class Surface {
public:
    Surface() = default;

    // Transparent. Graphics::density() makes it as sharp as the screen.
    static Surface create(Vec2 size, double density = 1);

    bool exists() const;
    explicit operator bool() const { return exists(); }
    void free() const;

    Vec2 size() const;

    // A copy of the present content, with its origin at the top-left corner. draw_sprite() copies one back.
    Sprite to_sprite() const;
    Sprite to_sprite(const Rect& part) const;

    Image read() const;

    friend bool operator==(Surface, Surface) = default;

private:
    friend Canvas* canvas_of(Surface surface);

    std::uint32_t id = 0;
};

}  // namespace corvantis
