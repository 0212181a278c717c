/*
 * Turns PNG bytes into an Image and back with libspng. Besides the pixels, a file carries the
 * density as its physical resolution and the number of frames as a text entry; either counts as 1
 * when absent. Both decoding functions go through a Reader, which checks the file on construction,
 * then stops at the header or goes on to the pixels. Input that it refuses ends in a LoadError.
 */
#include "runtime/graphics/image.h"

#include <spng.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "runtime/base/load_error.h"

namespace corvantis {
namespace {

using Context = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

constexpr std::size_t max_chunk_bytes = 1 << 20;
constexpr std::uint32_t pixels_per_metre = 1000;  // at density 1
constexpr std::uint8_t unit_metre = 1;
constexpr std::string_view frames_keyword = "frames";

double read_density(spng_ctx* png) {
    spng_phys phys{};
    if (spng_get_phys(png, &phys) != 0 || phys.unit_specifier != unit_metre) return 1;
    // Accepts densities from 0.25 to 4 in steps of 0.05. 2000 gives 2, while 2835, the usual mark
    // for 72 dots per inch, is no multiple of 50 and gives 1. Only the horizontal value counts.
    const bool sensible = phys.ppu_x >= 250 && phys.ppu_x <= 4000 && phys.ppu_x % 50 == 0;
    return sensible ? static_cast<double>(phys.ppu_x) / pixels_per_metre : 1;
}

// 0 for a count that is no number.
int read_frames(spng_ctx* png) {
    std::uint32_t count = 0;
    // With no array given, this only asks for the number of entries; the second call fills them
    // in.
    if (spng_get_text(png, nullptr, &count) != 0) return 1;
    std::vector<spng_text> texts(count);
    if (spng_get_text(png, texts.data(), &count) != 0) return 1;
    for (const spng_text& text : texts) {
        if (text.keyword != frames_keyword || !text.text) continue;
        const std::string_view digits = text.text;
        int frames = 0;
        // A number too large for an int also leaves 0, which header() then refuses. Characters
        // after the digits are ignored, so "12x" gives 12.
        std::from_chars(digits.data(), digits.data() + digits.size(), frames);
        return frames;
    }
    return 1;
}

// Keeps only views of the bytes and the file name, so both must outlive it.
class Reader {
public:
    Reader(std::string_view bytes, std::string_view file) : file(file) {
        // The limits must be in place before the header is read below, since libspng applies them
        // as it reads.
        spng_set_image_limits(png.get(), max_image_side, max_image_side);
        spng_set_chunk_limits(png.get(), max_chunk_bytes, max_chunk_bytes);
        check(spng_set_png_buffer(png.get(), bytes.data(), bytes.size()));
        check(spng_get_ihdr(png.get(), &ihdr));
        // Pixels are decoded late, so a file that was cut short has to be noticed here.
        if (bytes.rfind("IEND") == std::string_view::npos) throw LoadError(file, "the picture is cut short");
    }

    Image header() {
        const Image image{.width = static_cast<int>(ihdr.width),
                          .height = static_cast<int>(ihdr.height),
                          .density = read_density(png.get()),
                          .frames = read_frames(png.get())};
        if (image.width * image.height > max_image_pixels) throw LoadError(file, "the picture is too large");
        // No more frames than columns: a picture 3 pixels wide may have 1 to 3.
        if (image.frames < 1 || image.frames > image.width) throw LoadError(file, "bad number of frames");
        return image;
    }

    Image whole() {
        // Runs first, so that no memory is set aside for the pixels until the size has passed its
        // checks.
        Image image = header();
        image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
        check(spng_decode_image(png.get(), image.pixels.data(), image.pixels.size() * sizeof(Pixel), SPNG_FMT_RGBA8,
                                SPNG_DECODE_TRNS));
        return image;
    }

private:
    void check(int error) const {
        if (error != 0) throw LoadError(file, spng_strerror(error));
    }

    std::string_view file;
    // Complete before the constructor's body runs, so the context is freed even when a check there
    // throws.
    Context png{spng_ctx_new(0), spng_ctx_free};
    spng_ihdr ihdr{};
};

}  // namespace

Image decode_png(std::string_view bytes, std::string_view file) { return Reader(bytes, file).whole(); }

Image decode_png_header(std::string_view bytes, std::string_view file) { return Reader(bytes, file).header(); }

std::string encode_png(const Image& image) {
    const Context png{spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free};
    spng_set_option(png.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_set_option(png.get(), SPNG_IMG_COMPRESSION_LEVEL, 2);
    // A low compression level and a single fixed filter save time at the cost of larger files.
    spng_set_option(png.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_UP);

    spng_ihdr ihdr{.width = static_cast<std::uint32_t>(image.width),
                   .height = static_cast<std::uint32_t>(image.height),
                   .bit_depth = 8,
                   .color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA};
    spng_set_ihdr(png.get(), &ihdr);

    // 1.5 is stored as 1500 and read back as 1.5. A density off the steps that read_density()
    // accepts, such as 1.33, comes back as 1.
    const auto resolution = static_cast<std::uint32_t>(std::lround(image.density * pixels_per_metre));
    spng_phys phys{resolution, resolution, unit_metre};
    spng_set_phys(png.get(), &phys);

    std::string frames = cat(image.frames);
    spng_text text{.type = SPNG_TEXT, .length = frames.size(), .text = frames.data()};
    // The copy writes no terminator; the initialiser above has already filled the rest of the
    // keyword with zeros.
    frames_keyword.copy(text.keyword, frames_keyword.size());
    if (image.frames != 1) spng_set_text(png.get(), &text, 1);

    int error = spng_encode_image(png.get(), image.pixels.data(), image.pixels.size() * sizeof(Pixel), SPNG_FMT_PNG,
                                  SPNG_ENCODE_FINALIZE);
    if (error != 0) throw std::runtime_error(cat("cannot encode a picture: ", spng_strerror(error)));
    std::size_t size = 0;
    // The caller owns the buffer that libspng hands out, so it is freed here, after the returned
    // string has copied it.
    const std::unique_ptr<void, decltype(&std::free)> bytes{spng_get_png_buffer(png.get(), &size, &error), std::free};
    return {static_cast<const char*>(bytes.get()), size};
}

}  // namespace corvantis
