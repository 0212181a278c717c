#pragma once

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/graphics/alpha.h"
#include "runtime/graphics/decoded_ahead.h"
#include "runtime/graphics/draw_list.h"
#include "runtime/graphics/texture.h"

// Private to runtime/graphics.
namespace corvantis {

struct GpuTexture;

// A texture never changes. It starts as a file, an image or a recipe (drawing that has not been carried out), and
// ends, if it is ever rendered, on the graphics processor alone.
class Texture {
public:
    Texture(std::string path, std::string png);  // throws LoadError
    explicit Texture(Image image);
    Texture(PixelSize size, double density, std::shared_ptr<const DrawList> recipe);

    PixelSize size() const { return {shape.width, shape.height}; }
    double density() const { return shape.density; }
    int frames() const { return shape.frames; }
    Rect whole() const { return {0, 0, 1.0 * shape.width, 1.0 * shape.height}; }
    Vec2 frame_size() const { return {std::floor(1.0 * shape.width / shape.frames), 1.0 * shape.height}; }
    Rect frame_part(double frame) const;

    // In pixels of a frame.
    Rect box(int threshold);
    int alpha_at(Vec2 point, double frame);

    // Premultiplied. Once the texture is rendered it has to be fetched back.
    const Image& pixels();

    // See DrawList::burden().
    std::size_t burden() const;

    // Starts decoding the file on a worker thread, before the picture is drawn, when the budget for that allows.
    void decode_ahead();
    const DrawList* recipe() const { return unrendered.get(); }
    GpuTexture* gpu() const { return uploaded.get(); }
    const Coverage& coverage();
    // Without decoding the picture: nothing when it has not been looked at yet.
    const Coverage* known_coverage() const { return cells ? &*cells : nullptr; }
    void set_coverage(Coverage known) { cells = std::move(known); }
    void hand_over(std::shared_ptr<GpuTexture> copy);

private:
    struct Decoded {
        Image image;
        Coverage coverage;
        Rect box;
        std::string error;
    };
    static Decoded analyse(Image image);
    Decoded decode_file() const;
    void fetch_pixels();
    void drop_spare_pixels();

    Image shape;  // without pixels
    std::string path;
    std::string png;
    std::optional<Image> given;  // straight alpha
    std::shared_ptr<const DrawList> unrendered;
    std::size_t recipe_burden = 0;

    std::optional<Image> premultiplied;
    std::optional<Coverage> cells;
    std::map<int, Rect> boxes;  // by threshold
    std::vector<std::uint8_t> mask;
    std::shared_ptr<GpuTexture> uploaded;
    DecodedAhead share;             // of the budget, while the decoded copy waits for the renderer
    std::future<Decoded> decoding;  // last, because it reads the members above until it is destroyed
};

}  // namespace corvantis
