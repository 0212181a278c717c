#pragma once

#include <span>

#include "runtime/base/geometry.h"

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
    // The parts are in pixels from the top-left corner of a window `height` pixels tall.
    void show(std::span<const Rect> parts, int height) const;

private:
    using CopyPart = void (*)(void* display, unsigned long window, int x, int y, int width, int height);
    CopyPart copy_part = nullptr;
    void* display = nullptr;
    unsigned long x_window = 0;
};

}  // namespace corvantis
