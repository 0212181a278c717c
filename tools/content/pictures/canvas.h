#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvantis {

struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Pixels as Cairo holds them: 0xAARRGGBB, with the colour multiplied by alpha.
struct Canvas {
    Canvas() = default;
    Canvas(int columns, int rows) : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    unsigned alpha_at(int x, int y) const { return at(x, y) >> 24; }

    // The box around everything that is not wholly transparent; it has no size on a blank canvas.
    PixelBox painted_box() const;
    Canvas cropped(const PixelBox& box) const;
    // Replaces the pixels there, without blending.
    void paste(const Canvas& other, int left, int top);

    friend bool operator==(const Canvas&, const Canvas&) = default;

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

struct PngInfo {
    double density = 1;  // pixels per layout unit
    int frames = 1;      // side by side
};

std::string encode_png(const Canvas& canvas, const PngInfo& info);
Canvas decode_png(const std::string& bytes, PngInfo* info = nullptr);

}  // namespace corvantis
