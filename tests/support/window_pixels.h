#pragma once

#include "runtime/graphics/image.h"

namespace corvantis {

// What the window of the current OpenGL context holds, with its rows from the top: what a child would see.
Image window_pixels(PixelSize size);

// How many pixels of the two pictures differ by more than the rounding of a colour channel.
int pixels_off(const Image& shown, const Image& wanted);

}  // namespace corvantis
