#pragma once

#include <memory>
#include <optional>
#include <span>

#include "runtime/graphics/mesh.h"
#include "runtime/graphics/programs.h"

// Private to runtime/graphics.
namespace corvantis {

struct GpuTexture;

// Carries out draw lists with OpenGL ES 3. Its context must be current for as long as it lives.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    struct Pass {
        const DrawList* list;
        Rect area;  // of the target, in pixels from its top-left corner
    };
    // Both draw over black. `only` limits what is drawn to these parts, in pixels from the window's top-left corner:
    // for a window that shows those parts alone, as it was left by the frames before. None is all of it.
    void render_to_window(PixelSize size, std::span<const Pass> passes, std::span<const Rect> only = {});
    Image render_to_image(PixelSize size, std::span<const Pass> passes);
    // Draws only the parts of the window that changed, in pixels from its top-left corner, over a copy of what the
    // window showed, and gives the window the whole copy. The first time, or after render_to_window(), it draws the
    // copy whole.
    void render_part_to_window(PixelSize size, std::span<const Pass> passes, std::span<const Rect> changed);

    // Puts the texture on the graphics processor, by uploading it or by rendering its recipe.
    void prepare(Texture& texture);
    Image read(Texture& texture);  // premultiplied

    void finish();
    int draw_calls() const { return calls; }

private:
    std::shared_ptr<GpuTexture> allocate(PixelSize size, const Pixel* pixels);
    void prepare(const DrawList& list);
    void aim_at(const GpuTexture* texture);  // null is the window
    // `only` limits what is drawn to these parts, in target pixels from the top-left corner; none is all of it.
    void compose(PixelSize size, std::span<const Pass> passes, const GpuTexture* target, bool rows_upwards,
                 std::span<const Rect> only = {});
    void compose_part(PixelSize size, std::span<const Pass> passes, bool rows_upwards, std::optional<Rect> only);
    void draw(const Pass& pass, PixelSize target, bool rows_upwards);
    void limit_to(const Rect& box, PixelSize target, bool rows_upwards);
    void end_limit(PixelSize target, bool rows_upwards);
    void draw(const Batch& batch, bool rows_upwards);

    std::shared_ptr<const int> context = std::make_shared<int>();  // tells textures whether there still is one
    Programs programs;
    Mesh mesh;
    unsigned framebuffer = 0;
    unsigned vertex_buffer = 0;
    unsigned vertex_layout = 0;
    int calls = 0;
    std::optional<Rect> clip;                 // see compose()
    std::shared_ptr<GpuTexture> window_copy;  // with the window's rows, and no alpha, as the window has none
    PixelSize window_copy_size;
    bool window_copy_current = false;
};

}  // namespace corvantis
