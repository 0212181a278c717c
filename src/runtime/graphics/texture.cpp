/*
 * Serves the size, pixels, alpha and boxes of a picture that began as a PNG, an image or a recipe.
 * fetch_pixels() is the one place where pixels come from: it analyses a file or image, and
 * otherwise has the renderer read the texture back. hand_over() marks the texture as rendered,
 * after which decoded pixels are dropped when they have been used. The PNG bytes stay, so a file
 * can be decoded again.
 */
#include "runtime/graphics/texture.h"

#include <algorithm>

#include "runtime/base/load_error.h"
#include "runtime/base/log.h"
#include "runtime/files/files.h"
#include "runtime/graphics/graphics_parts.h"
#include "runtime/graphics/texture_data.h"

namespace corvantis {
namespace {

constexpr std::size_t pixels_per_burden = 4096;
constexpr std::size_t burden_of_nesting = 256;

std::optional<std::string> read_picture(const Graphics::Parts* parts, std::string_view path) {
    if (parts) {
        // The kept bytes are copied out, so the same path can be loaded again without the disk.
        if (const auto kept = parts->prefetched.find(path); kept != parts->prefetched.end()) return kept->second;
    }
    return files().read(path);
}

}  // namespace

// The shape is declared before the path and the bytes, so the header is read while both arguments
// are still whole. Only the header is checked here; damage further on shows up in decode_file().
Texture::Texture(std::string path, std::string png)
    : shape(decode_png_header(png, path)), path(std::move(path)), png(std::move(png)) {}

Texture::Texture(Image image) {
    if (image.pixels.empty()) image = Image::filled(1, 1);
    // Keeps every frame at least one pixel wide: 5 frames in a width of 3 become 3.
    image.frames = std::clamp(image.frames, 1, image.width);
    shape = {image.width, image.height, image.density, image.frames};
    given = std::move(image);
}

Texture::Texture(PixelSize size, double density, std::shared_ptr<const DrawList> recipe)
    : shape{size.width, size.height, density},
      unrendered(std::move(recipe)),
      recipe_burden(unrendered->burden() + burden_of_nesting) {}

Rect Texture::frame_part(double frame) const {
    double index = 0;
    if (shape.frames > 1 && std::isfinite(frame)) {
        // Frames wrap around in both directions: of 4 frames, 5 gives 1, and -1 stays -1 after
        // fmod and becomes 3. The tolerance lets a value a rounding error below 3 count as 3.
        index = std::fmod(std::floor(frame + tolerance), shape.frames);
        if (index < 0) index += shape.frames;
    }
    return Rect::at({index * frame_size().x, 0}, frame_size());
}

Rect Texture::box(int threshold) {
    if (!boxes.contains(threshold)) {
        const Image& image = pixels();
        // Looked up again because pixels() may have gone through fetch_pixels(), which stores the
        // box for threshold 0 itself.
        if (!boxes.contains(threshold)) boxes[threshold] = box_above(image, threshold);
        drop_spare_pixels();
    }
    return boxes[threshold];
}

int Texture::alpha_at(Vec2 point, double frame) {
    const Rect part = frame_part(frame);
    const bool inside = point.x >= 0 && point.y >= 0 && point.x < part.width() && point.y < part.height();
    // Leaves before the mask is built, so a miss costs no decoding.
    if (!inside) return 0;
    if (mask.empty()) {
        mask.resize(pixels().pixels.size());
        std::ranges::transform(pixels().pixels, mask.begin(), &Pixel::alpha);
        drop_spare_pixels();
    }
    // The mask spans all frames. In a picture 128 wide with 4 frames, point (5.5, 3.7) of frame 2
    // is 3 * 128 + (64 + 5) = 453.
    return mask[static_cast<std::size_t>(point.y) * shape.width + static_cast<std::size_t>(part.left + point.x)];
}

const Image& Texture::pixels() {
    if (!premultiplied) fetch_pixels();
    return *premultiplied;
}

const Coverage& Texture::coverage() {
    if (!cells) fetch_pixels();
    return *cells;
}

std::size_t Texture::burden() const {
    if (unrendered) return recipe_burden;
    // A file counts as nothing; a 640 by 480 image counts 307200 / 4096 = 75.
    return png.empty() ? static_cast<std::size_t>(shape.width) * shape.height / pixels_per_burden : 0;
}

void Texture::decode_ahead() {
    if (png.empty() || premultiplied || uploaded || decoding.valid()) return;
    std::optional<DecodedAhead> granted = graphics().parts().decode_ahead(size());
    if (!granted) return;
    share = std::move(*granted);
    // The worker reads only the shape, path and bytes, which stay unchanged after construction, so
    // it needs no lock.
    decoding = std::async(std::launch::async, &Texture::decode_file, this);
}

void Texture::hand_over(std::shared_ptr<GpuTexture> copy) {
    // Must come first, as drop_spare_pixels() does nothing until there is an uploaded copy.
    uploaded = std::move(copy);
    unrendered.reset();
    drop_spare_pixels();
    share = {};
}

Texture::Decoded Texture::analyse(Image image) {
    premultiply(image);
    // The coverage and the box are taken before the image is moved into the result.
    Coverage coverage(image);
    const Rect box = box_above(image, 0);
    return {std::move(image), std::move(coverage), box};
}

Texture::Decoded Texture::decode_file() const {
    try {
        return analyse(decode_png(png, path));
    } catch (const LoadError& error) {
        // The game already counts on the size, and must still be able to touch the picture: it turns grey.
        Image grey = Image::filled(shape.width, shape.height, {128, 128, 128, 128});
        grey.frames = shape.frames;
        Decoded decoded = analyse(std::move(grey));
        decoded.error = error.what();
        return decoded;
    }
}

void Texture::fetch_pixels() {
    // Reached by recipes, and by images whose pixels were dropped after the upload. The coverage
    // is left as it was.
    if (png.empty() && !given) {
        Image image = graphics().parts().renderer().read(*this);
        image.density = shape.density;
        image.frames = shape.frames;
        premultiplied = std::move(image);
        return;
    }
    Decoded decoded = given ? analyse(std::move(*given)) : decoding.valid() ? decoding.get() : decode_file();
    // Moving the image out leaves the optional filled, so without this the next fetch would
    // analyse an emptied image instead of asking the renderer.
    given.reset();
    // decode_file() may run on the worker, so it only carries the message, and the report is made
    // by whoever fetches the pixels.
    if (!decoded.error.empty()) report_missing(path, decoded.error);
    premultiplied = std::move(decoded.image);
    cells = std::move(decoded.coverage);
    boxes[0] = decoded.box;
}

void Texture::drop_spare_pixels() {
    if (uploaded) premultiplied.reset();
}

std::shared_ptr<Texture> load_texture(std::string_view path) {
    Graphics::Parts* parts = Graphics::exists() ? &graphics().parts() : nullptr;
    std::optional<std::string> bytes = read_picture(parts, path);
    if (!bytes) {
        report_missing(path);
        return nullptr;
    }
    try {
        auto texture = std::make_shared<Texture>(std::string(path), std::move(*bytes));
        // A room loads its pictures one after the other; this way they are decoded side by side.
        if (parts) texture->decode_ahead();
        return texture;
    } catch (const LoadError& error) {
        report_missing(path, error.what());
        return nullptr;
    }
}

std::shared_ptr<Texture> make_texture(Image image) { return std::make_shared<Texture>(std::move(image)); }

PixelSize size_of(const Texture& texture) { return texture.size(); }

double density_of(const Texture& texture) { return texture.density(); }

int alpha_of(Texture& texture, Vec2 pixel) { return texture.alpha_at(pixel, 0); }

}  // namespace corvantis
