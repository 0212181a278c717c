#pragma once

#include <span>

#include "runtime/base/geometry.h"
#include "runtime/graphics/image.h"

struct SDL_Window;

// Private to runtime/device.
namespace corvantis {

// Hands the window a part of the back buffer alone, where the display offers that: on X11 a software renderer then
// sends the screen the few pixels of a breathing button, not the whole window. Elsewhere it is not available, and the
// window swaps its buffers as always.
class PartPresenter {
public:
    // The window's OpenGL context must be current.
    explicit PartPresenter(SDL_Window* window);

    bool available() const { return copy_part != nullptr; }
    // The size of the window as the display has it now, which is where the parts land. Without a window manager a
    // window asked to go full screen keeps its size, and one may be resized before the game hears of it.
    PixelSize size() const;
    // The parts are in pixels from the top-left corner, of a picture drawn at `drawn_at`. Says false, and shows
    // nothing, when the window no longer has that size: then the parts do not describe it, and the next picture
    // must be drawn whole.
    bool show(std::span<const Rect> parts, PixelSize drawn_at) const;

private:
    using CopyPart = void (*)(void* display, unsigned long window, int x, int y, int width, int height);
    using QueryDrawable = void (*)(void* display, unsigned long drawable, int attribute, unsigned int* value);
    CopyPart copy_part = nullptr;
    QueryDrawable query_drawable = nullptr;
    void* display = nullptr;
    unsigned long x_window = 0;
};

}  // namespace corvantis
