#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/graphics/draw.h"

// Recorded drawing. Private to runtime/graphics.
namespace corvantis {

// Premultiplied.
Pixel paint_of(Colour colour, double alpha);

// The one primitive: a quadrilateral. A triangle repeats its last corner.
struct Patch {
    Corners corners;
    std::array<Pixel, 4> paints;
    Rect part;  // of the command's texture, in pixels

    bool operator==(const Patch&) const = default;
};

struct DrawState {
    Rect view;  // the coordinates that fill the target
    Shader shader;
    Blend blend = Blend::normal;

    bool operator==(const DrawState&) const = default;
};

// One draw call: a run of patches, or a curve.
struct Command {
    DrawState state;
    std::shared_ptr<Texture> texture;  // none for plain shapes
    std::size_t first = 0;
    std::size_t count = 0;
    std::optional<CurveStrip> curve;

    // A texture never changes, so the same texture is the same pixels.
    bool operator==(const Command&) const = default;
};

struct DrawList {
    std::optional<Pixel> background;  // replaces what the target held
    std::vector<Command> commands;
    std::vector<Patch> patches;

    // Equal lists draw the same picture, to the last bit: nothing else goes into it.
    bool operator==(const DrawList&) const = default;

    void clear(Pixel paint);
    void add(const DrawState& state, const std::shared_ptr<Texture>& texture, const Patch& patch);
    void add(const DrawState& state, const std::shared_ptr<Texture>& texture, const CurveStrip& curve);
    // Lays a part of a texture over the whole target, in place of what was there.
    void add_copy(const std::shared_ptr<Texture>& texture, const Rect& part);

    // Whether the result is sure to have no translucent pixel.
    bool solid() const;
    // A rough measure of the memory that the list keeps alive as long as it is not rendered.
    std::size_t burden() const;
};

Corners corners_of(const Rect& area);
Patch plain_patch(const Corners& corners, Pixel paint, const Rect& part = {});

}  // namespace corvantis
