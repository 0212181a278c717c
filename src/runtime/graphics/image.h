#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvantis {

struct PixelSize {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

// Alpha is straight, not premultiplied.
struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    friend constexpr bool operator==(Pixel, Pixel) = default;
};

inline constexpr int max_image_side = 8192;
inline constexpr int max_image_pixels = 4096 * 4096;

struct Image {
    int width = 0;
    int height = 0;
    double density = 1;         // pixels per layout unit
    int frames = 1;             // side by side, all equally wide
    std::vector<Pixel> pixels;  // row by row from the top

    static Image filled(int width, int height, Pixel pixel = {}) {
        return {.width = width, .height = height, .pixels{static_cast<std::size_t>(width) * height, pixel}};
    }

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// A PNG gives its density in pHYs (1000 pixels per metre are density 1; only 0.25 to 4 in steps of 0.05 count, so
// that a print resolution is not mistaken for one) and its frames in a tEXt chunk "frames" ahead of the pixels.
// Both readers throw a LoadError that names the file.
Image decode_png(std::string_view bytes, std::string_view file);
Image decode_png_header(std::string_view bytes, std::string_view file);  // everything but the pixels

std::string encode_png(const Image& image);

}  // namespace corvantis
