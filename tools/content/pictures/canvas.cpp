/*
 * Copies and measures rectangles of pixels and converts canvases to and from PNG. A canvas has its
 * colour multiplied by alpha and a PNG does not, so encoding divides by alpha and decoding
 * multiplies again. PngInfo travels in the file, the density as pixels per metre and the frame
 * count as a text entry. A round trip may change colours slightly, because encoding rounds the
 * shades of edges.
 */
#include "pictures/canvas.h"

#include <spng.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "runtime/base/strings.h"

namespace corvantis {
namespace {

// PNG stores whole pixels per metre, so a density of 1.5 is written as 1500; anything finer than a
// thousandth is lost.
constexpr double pixels_per_metre_at_density_1 = 1000;
constexpr std::uint8_t unit_metre = 1;

using PngContext = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

void check(int result) {
    if (result != 0) throw std::runtime_error(cat("PNG: ", spng_strerror(result)));
}

// One channel is enough, alpha included: 100 and 107 contrast, 100 and 106 do not.
bool contrasts(std::uint32_t one, std::uint32_t other) {
    constexpr int least_contrast = 6;
    return std::ranges::any_of(std::array{0, 8, 16, 24}, [&](int shift) {
        return std::abs(static_cast<int>(one >> shift & 0xFF) - static_cast<int>(other >> shift & 0xFF)) >
               least_contrast;
    });
}

// A pixel in which two shapes are mixed, as opposed to one of a flat colour or a gentle gradient.
bool is_on_edge(const Canvas& canvas, int x, int y) {
    if (x == 0 || y == 0 || x + 1 == canvas.width || y + 1 == canvas.height) return false;
    const auto differs = [&](int across, int down) {
        return contrasts(canvas.at(x, y), canvas.at(x + across, y + down));
    };
    // Both opposite neighbours must differ. Next to a sharp straight border, a flat pixel still
    // matches the one behind it and so keeps its exact colour.
    return (differs(-1, 0) && differs(1, 0)) || (differs(0, -1) && differs(0, 1));
}

// Most of a file is the shades of its edges. Nobody sees them rounded, and the file becomes much smaller.
std::vector<std::uint8_t> straight_bytes(const Canvas& canvas, bool with_alpha) {
    // 255 is 15 times 17, so 0 and 255 stay as they are, while 100 becomes 102.
    constexpr unsigned edge_step = 17;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(canvas.pixels.size() * 4);
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            const unsigned alpha = canvas.alpha_at(x, y);
            const bool rounds = alpha > 0 && is_on_edge(canvas, x, y);
            for (const int shift : {16, 8, 0}) {
                unsigned value = canvas.at(x, y) >> shift & 0xFF;
                // Divides the alpha out, rounding to nearest: 64 at alpha 128 becomes 128. The
                // limit catches a channel greater than its alpha.
                if (alpha > 0 && alpha < 255) value = std::min(255U, (value * 255 + alpha / 2) / alpha);
                bytes.push_back(rounds ? (value + edge_step / 2) / edge_step * edge_step : value);
            }
            if (with_alpha) bytes.push_back(alpha);
        }
    }
    return bytes;
}

}  // namespace

PixelBox Canvas::painted_box() const {
    // Starts inside out, so that the first painted pixel sets every side; a right of -1 means that
    // there was none.
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (alpha_at(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    return right < 0 ? PixelBox{} : PixelBox{left, top, right - left + 1, bottom - top + 1};
}

Canvas Canvas::cropped(const PixelBox& box) const {
    Canvas part(box.width, box.height);
    // The box's corner lands on 0, 0. Parts of the box beyond this canvas stay transparent.
    part.paste(*this, -box.x, -box.y);
    return part;
}

void Canvas::paste(const Canvas& other, int left, int top) {
    for (int y = std::max(0, top); y < std::min(height, top + other.height); ++y) {
        for (int x = std::max(0, left); x < std::min(width, left + other.width); ++x) {
            at(x, y) = other.at(x - left, y - top);
        }
    }
}

std::string encode_png(const Canvas& canvas, const PngInfo& info) {
    // Without alpha a pixel takes three bytes. SPNG_FMT_PNG expects the bytes in the header's own
    // format, so color_type and straight_bytes() must agree on this.
    const bool opaque = std::ranges::all_of(canvas.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
    const PngContext png(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    check(spng_set_option(png.get(), SPNG_ENCODE_TO_BUFFER, 1));
    // Flat colours pack as well without the costly filters, and load faster.
    check(spng_set_option(png.get(), SPNG_FILTER_CHOICE, SPNG_DISABLE_FILTERING));

    spng_ihdr header{
        .width = static_cast<std::uint32_t>(canvas.width),
        .height = static_cast<std::uint32_t>(canvas.height),
        .bit_depth = 8,
        .color_type = static_cast<std::uint8_t>(opaque ? SPNG_COLOR_TYPE_TRUECOLOR : SPNG_COLOR_TYPE_TRUECOLOR_ALPHA)};
    check(spng_set_ihdr(png.get(), &header));

    const auto per_metre = static_cast<std::uint32_t>(std::lround(info.density * pixels_per_metre_at_density_1));
    spng_phys density{per_metre, per_metre, unit_metre};
    check(spng_set_phys(png.get(), &density));

    std::string count = cat(info.frames);
    spng_text frames{.keyword = "frames", .type = SPNG_TEXT, .length = count.size(), .text = count.data()};
    if (info.frames > 1) check(spng_set_text(png.get(), &frames, 1));

    const auto bytes = straight_bytes(canvas, !opaque);
    check(spng_encode_image(png.get(), bytes.data(), bytes.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE));

    std::size_t size = 0;
    int error = 0;
    // libspng hands this buffer over, to be released with free().
    const std::unique_ptr<void, decltype(&std::free)> file(spng_get_png_buffer(png.get(), &size, &error), std::free);
    check(error);
    return {static_cast<const char*>(file.get()), size};
}

Canvas decode_png(const std::string& bytes, PngInfo* info) {
    const PngContext png(spng_ctx_new(0), spng_ctx_free);
    check(spng_set_png_buffer(png.get(), bytes.data(), bytes.size()));
    spng_ihdr header{};
    check(spng_get_ihdr(png.get(), &header));

    Canvas canvas(static_cast<int>(header.width), static_cast<int>(header.height));
    check(
        spng_decode_image(png.get(), canvas.pixels.data(), canvas.pixels.size() * 4, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS));
    for (std::uint32_t& pixel : canvas.pixels) {
        const unsigned alpha = pixel >> 24;
        // In RGBA8 red comes first in memory, which is the lowest byte on a little-endian machine,
        // so red and blue change places. 128 at alpha 128 becomes 64, the reverse of the division
        // in straight_bytes().
        const auto channel = [&](int shift) { return ((pixel >> shift & 0xFF) * alpha + 127) / 255; };
        pixel = alpha << 24 | channel(0) << 16 | channel(8) << 8 | channel(16);
    }

    if (!info) return canvas;
    // Where an entry is missing, info keeps what it held. A single frame is stored without one, so
    // the default of 1 stands.
    if (spng_phys density{}; spng_get_phys(png.get(), &density) == 0 && density.unit_specifier == unit_metre) {
        info->density = density.ppu_x / pixels_per_metre_at_density_1;
    }
    std::uint32_t text_count = 1;
    if (spng_text text{}; spng_get_text(png.get(), &text, &text_count) == 0 && text.keyword == std::string("frames")) {
        info->frames = std::atoi(text.text);
    }
    return canvas;
}

}  // namespace corvantis
