#pragma once

#include <optional>
#include <vector>

#include "runtime/graphics/draw_list.h"

// Turns recorded patches into as few pixels to fill as will give the same picture, because filling is what a
// software renderer spends its time on. Private to runtime/graphics.
namespace corvantis {

struct Vertex {
    float x, y;
    float u, v;
    Pixel paint;
};

// One draw call.
struct Batch {
    const Command* command = nullptr;
    std::size_t first = 0;  // vertex
    std::size_t count = 0;
    bool solid = true;    // needs no blending
    bool shrunk = false;  // mostly drawn so small that plain filtering would skip pixels
};

struct Mesh {
    std::vector<Vertex> vertices;  // of triangles
    std::vector<Batch> batches;

    // The list's textures must be prepared. `target` is the size in pixels that it is drawn at; `only` is the part of
    // it that is drawn, in its pixels from the top-left corner, when not all of it is.
    void build(const DrawList& list, Vec2 target, const std::optional<Rect>& only = std::nullopt);
};

// Where a patch of the command can colour pixels, in the coordinates drawn in: a picture's empty cells colour none
// unless they are blended in a way that counts them. Nothing when it colours no pixel at all.
std::optional<Rect> drawn_bounds(const Command& command, const Patch& patch);

// Whether any of the command's patches lands where it can be seen. One that does not leaves its texture untouched.
bool in_sight(const DrawList& list, const Command& command);

}  // namespace corvantis
