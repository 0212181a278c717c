/*
 * Reads the window's framebuffer back as an upright image, and counts the pixels in which two
 * images differ.
 */
#include "support/window_pixels.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdlib>

namespace corvantis {

Image window_pixels(PixelSize size) {
    Image image = Image::filled(size.width, size.height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    Image upright = image;
    for (int y = 0; y < size.height; ++y) {
        // OpenGL delivers the bottom row first: with a height of 4, row 0 takes row 3.
        for (int x = 0; x < size.width; ++x) upright.at(x, y) = image.at(x, size.height - 1 - y);
    }
    return upright;
}

int pixels_off(const Image& shown, const Image& wanted) {
    // Unequal sizes count as wrong in all the wanted pixels; past this line both pictures share
    // one index.
    if (shown.width != wanted.width || shown.height != wanted.height) return static_cast<int>(wanted.pixels.size());
    int wrong = 0;
    for (std::size_t pixel = 0; pixel < shown.pixels.size(); ++pixel) {
        const Pixel got = shown.pixels[pixel];
        const Pixel want = wanted.pixels[pixel];
        // Alpha is ignored.
        wrong += std::max({std::abs(got.red - want.red), std::abs(got.green - want.green),
                           std::abs(got.blue - want.blue)}) > 3;
    }
    return wrong;
}

}  // namespace corvantis
