#pragma once

#include <memory>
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
    // Both draw over black.
    void render_to_window(PixelSize size, std::span<const Pass> passes);
    Image render_to_image(PixelSize size, std::span<const Pass> passes);

    // Puts the texture on the graphics processor, by uploading it or by rendering its recipe.
    void prepare(Texture& texture);
    Image read(Texture& texture);  // premultiplied

    void finish();
    int draw_calls() const { return calls; }

private:
    std::shared_ptr<GpuTexture> allocate(PixelSize size, const Pixel* pixels);
    void prepare(const DrawList& list);
    void aim_at(const GpuTexture* texture);  // null is the window
    void compose(PixelSize size, std::span<const Pass> passes, const GpuTexture* target);
    void draw(const Pass& pass, PixelSize target, bool rows_upwards);
    void draw(const Batch& batch, bool rows_upwards);

    std::shared_ptr<const int> context = std::make_shared<int>();  // tells textures whether there still is one
    Programs programs;
    Mesh mesh;
    unsigned framebuffer = 0;
    unsigned vertex_buffer = 0;
    unsigned vertex_layout = 0;
    int calls = 0;
};

}  // namespace corvantis
