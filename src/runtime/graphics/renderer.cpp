/*
 * Draws passes into the window, an image or a kept copy of the window. compose() first prepares
 * the textures in sight, then aims at the target and draws the passes, whole or limited to parts;
 * for a pass the mesh is built and uploaded, and one draw call follows per batch. Preparing comes
 * first because a texture with a recipe is itself drawn, through the same framebuffer, mesh and
 * buffer. `clip` holds the part being drawn, and the scissor test follows it. Everything here
 * needs a current OpenGL context.
 */
#include "runtime/graphics/renderer.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "runtime/graphics/texture_data.h"

namespace corvantis {

struct GpuTexture {
    explicit GpuTexture(std::weak_ptr<const int> context) : context(std::move(context)) { glGenTextures(1, &name); }
    ~GpuTexture() {
        // The name means nothing without its context, and in another one could belong to a
        // different texture.
        if (!context.expired()) glDeleteTextures(1, &name);
    }
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    std::weak_ptr<const int> context;
    GLuint name = 0;
};

namespace {

constexpr Pixel black{0, 0, 0, 255};

// Records the buffer bound at the time. Types other than float are normalised, so paint bytes 0 to
// 255 reach the shader as 0 to 1.
void describe_attribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes offsets as pointers
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

// All colours are premultiplied.
void set_blend(Blend blend) {
    if (blend == Blend::none) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    switch (blend) {
        case Blend::add: return glBlendFunc(GL_ONE, GL_ONE);
        // Scales the colour by the target's alpha and leaves that alpha as it was.
        case Blend::colour_only: return glBlendFuncSeparate(GL_DST_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        // Adds no colour of its own: what is there is multiplied by the source's alpha.
        case Blend::mask: return glBlendFunc(GL_ZERO, GL_SRC_ALPHA);
        default: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

void clear_to(Pixel paint) {
    const auto level = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    glClearColor(level(paint.red), level(paint.green), level(paint.blue), level(paint.alpha));
    glClear(GL_COLOR_BUFFER_BIT);
}

// Reads the framebuffer bound for reading. OpenGL's first row comes first, which is the top where
// the drawing was done with rows_upwards false.
Image read_target(PixelSize size) {
    Image image = Image::filled(size.width, size.height);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

}  // namespace

Renderer::Renderer() {
    glGenFramebuffers(1, &framebuffer);
    glGenBuffers(1, &vertex_buffer);
    glGenVertexArrays(1, &vertex_layout);
    glBindVertexArray(vertex_layout);
    // Stays bound: draw() uploads to whatever GL_ARRAY_BUFFER names.
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer);
    describe_attribute(0, 2, GL_FLOAT, offsetof(Vertex, x));
    describe_attribute(1, 2, GL_FLOAT, offsetof(Vertex, u));
    describe_attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, paint));
    glDisable(GL_DITHER);
}

Renderer::~Renderer() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteBuffers(1, &vertex_buffer);
    glDeleteVertexArrays(1, &vertex_layout);
}

void Renderer::render_to_window(PixelSize size, std::span<const Pass> passes, std::span<const Rect> only) {
    // This goes past the copy, so the next render_part_to_window has to draw everything.
    window_copy_current = false;
    compose(size, passes, nullptr, true, only);
}

Image Renderer::render_to_image(PixelSize size, std::span<const Pass> passes) {
    const std::shared_ptr<GpuTexture> target = allocate(size, nullptr);
    compose(size, passes, target.get(), false);
    Image image = read_target(size);
    // Blending can leave alpha below 255, but a finished image is opaque.
    for (Pixel& pixel : image.pixels) pixel.alpha = 255;
    return image;
}

void Renderer::render_part_to_window(PixelSize size, std::span<const Pass> passes, std::span<const Rect> changed) {
    if (!window_copy || window_copy_size != size) {
        window_copy = std::make_shared<GpuTexture>(context);
        glBindTexture(GL_TEXTURE_2D, window_copy->name);
        // The copy stores no alpha, so blending that reads the target's alpha gets 1.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, size.width, size.height, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
        window_copy_size = size;
        window_copy_current = false;
    }
    // An empty list of parts means the whole, which a new or outdated copy needs.
    compose(size, passes, window_copy.get(), true, window_copy_current ? changed : std::span<const Rect>{});
    window_copy_current = true;

    // Redirects writing alone; reading still comes from the copy that compose() aimed at.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size.width, size.height, 0, 0, size.width, size.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::prepare(Texture& texture) {
    if (texture.gpu()) return;
    const PixelSize size = texture.size();
    const DrawList* recipe = texture.recipe();
    if (!recipe) return texture.hand_over(allocate(size, texture.pixels().pixels.data()));

    // Has to come before aim_at, as preparing nested recipes points the framebuffer elsewhere. A
    // recipe must not contain its own texture: gpu() stays unset until hand_over, so this would
    // never end.
    prepare(*recipe);
    std::shared_ptr<GpuTexture> target = allocate(size, nullptr);
    aim_at(target.get());
    draw({recipe, texture.whole()}, size, false);
    // Overlays are mostly empty and are drawn for many frames, so one look at them pays.
    texture.set_coverage(recipe->solid() ? Coverage(size, true) : Coverage(read_target(size)));
    texture.hand_over(std::move(target));
}

Image Renderer::read(Texture& texture) {
    prepare(texture);
    aim_at(texture.gpu());
    return read_target(texture.size());
}

void Renderer::finish() { glFinish(); }

std::shared_ptr<GpuTexture> Renderer::allocate(PixelSize size, const Pixel* pixels) {
    auto texture = std::make_shared<GpuTexture>(context);
    glBindTexture(GL_TEXTURE_2D, texture->name);
    // The default filter expects mipmaps; without them the texture would be incomplete and read as
    // black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Repeating would draw a seam between tiles that abut.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

void Renderer::prepare(const DrawList& list) {
    for (const Command& command : list.commands) {
        if (command.texture) command.texture->decode_ahead();
    }
    // A picture that is still on its way into sight, like a vehicle driving in, goes on decoding behind the frame.
    for (const Command& command : list.commands) {
        if (command.texture && in_sight(list, command)) prepare(*command.texture);
    }
}

void Renderer::aim_at(const GpuTexture* texture) {
    glBindFramebuffer(GL_FRAMEBUFFER, texture ? framebuffer : 0);
    if (texture) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->name, 0);
}

void Renderer::compose(PixelSize size, std::span<const Pass> passes, const GpuTexture* target, bool rows_upwards,
                       std::span<const Rect> only) {
    calls = 0;
    for (const Pass& pass : passes) prepare(*pass.list);
    aim_at(target);
    if (only.empty()) compose_part(size, passes, rows_upwards, std::nullopt);
    // Each part is drawn as the whole would be drawn there, so the parts may overlap.
    for (const Rect& part : only) compose_part(size, passes, rows_upwards, part);
    // The scissor would also cut the blit in render_part_to_window.
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::compose_part(PixelSize size, std::span<const Pass> passes, bool rows_upwards, std::optional<Rect> only) {
    clip = only;
    // With `clip` set this limits the clear below to the part.
    end_limit(size, rows_upwards);
    const Rect whole{0, 0, 1.0 * size.width, 1.0 * size.height};
    const bool cleared_anyway =
        std::ranges::any_of(passes, [&whole](const Pass& pass) { return pass.list->background && pass.area == whole; });
    if (!cleared_anyway) clear_to(black);
    for (const Pass& pass : passes) draw(pass, size, rows_upwards);
    clip.reset();
}

// Within what is drawn at all, if that is limited.
void Renderer::limit_to(const Rect& box, PixelSize target, bool rows_upwards) {
    const Rect limited = clip ? intersection(box, *clip) : box;
    // OpenGL counts window rows from the bottom: a box from 100 to 250 in a target 600 high starts
    // at row 350.
    const double first_row = rows_upwards ? target.height - limited.bottom : limited.top;
    // A box outside the clip can come out with a negative size, which glScissor refuses, hence the
    // floor of 0 that lets nothing be drawn.
    glScissor(static_cast<GLint>(limited.left), static_cast<GLint>(first_row),
              static_cast<GLsizei>(std::max(limited.width(), 0.0)),
              static_cast<GLsizei>(std::max(limited.height(), 0.0)));
    glEnable(GL_SCISSOR_TEST);
}

// Goes back to the part being drawn, if there is one, not to no limit.
void Renderer::end_limit(PixelSize target, bool rows_upwards) {
    if (clip) return limit_to(*clip, target, rows_upwards);
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::draw(const Pass& pass, PixelSize target, bool rows_upwards) {
    const auto left = static_cast<GLint>(pass.area.left);
    const auto first_row = static_cast<GLint>(rows_upwards ? target.height - pass.area.bottom : pass.area.top);
    const auto width = static_cast<GLsizei>(pass.area.width());
    const auto height = static_cast<GLsizei>(pass.area.height());
    glViewport(left, first_row, width, height);
    if (pass.list->background) {
        // glClear heeds the scissor but not the viewport.
        limit_to(pass.area, target, rows_upwards);
        clear_to(*pass.list->background);
        end_limit(target, rows_upwards);
    }

    // The mesh wants the part measured from the pass's own corner: a clip starting at 300 in an
    // area starting at 200 becomes 100.
    mesh.build(*pass.list, pass.area.size(),
               clip ? std::optional{intersection(*clip, pass.area).moved(-pass.area.top_left())} : std::nullopt);
    if (!mesh.vertices.empty()) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
                     mesh.vertices.data(), GL_STREAM_DRAW);
    }
    for (const Batch& batch : mesh.batches) draw(batch, rows_upwards);
}

void Renderer::draw(const Batch& batch, bool rows_upwards) {
    const Command& command = *batch.command;
    programs.use(command, batch.shrunk, rows_upwards);
    // Opaque pixels blended normally just replace what is there, so blending is switched off to
    // spare reading it.
    set_blend(batch.solid && command.state.blend == Blend::normal ? Blend::none : command.state.blend);
    if (command.texture) glBindTexture(GL_TEXTURE_2D, command.texture->gpu()->name);

    ++calls;
    // Curves work from gl_VertexID and read no attributes.
    glBindVertexArray(command.curve ? 0 : vertex_layout);
    if (command.curve) {
        // Two vertices per step: 5 segments give 10 vertices, at t = 0, 0.25, 0.5, 0.75 and 1.
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 2 * command.curve->segments);
    } else {
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
    }
}

}  // namespace corvantis
