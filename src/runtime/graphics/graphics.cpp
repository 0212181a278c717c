#include "runtime/graphics/graphics.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "runtime/graphics/changed_part.h"
#include "runtime/graphics/graphics_parts.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace corvantis {
namespace {

constexpr std::size_t max_burden = 4096;
// As many as a room that loads its largest pictures at once decodes side by side.
constexpr std::size_t max_pixels_decoded_ahead = 16 << 20;
// By then the next room's pictures have gone to the renderer, and their decoded copies are free as well.
constexpr int frames_to_settle = frame_rate / 2;

Rect area_of(PixelSize size) { return {0, 0, 1.0 * size.width, 1.0 * size.height}; }

PixelSize at_least_one_pixel(PixelSize size) { return {std::max(size.width, 1), std::max(size.height, 1)}; }

const std::shared_ptr<Texture>& drawing_surface_of(Frame& frame) {
    if (!frame.drawing_surface) frame.drawing_surface = graphics().parts().deferred(frame.surface_size, 1, frame.room);
    return frame.drawing_surface;
}

// The room goes straight into the window; the drawing surface is a texture only for those who present it by hand.
std::vector<Renderer::Pass> passes_of(const Frame& frame, PixelSize window, const Rect& presented_area) {
    std::vector<Renderer::Pass> passes;
    if (frame.room && frame.presented) passes.push_back({frame.room.get(), presented_area});
    passes.push_back({&frame.post_draw, area_of(window)});
    passes.push_back({&frame.gui, presented_area});
    return passes;
}

// Exact: the same commands with the same vertices, colours, textures, shaders and blending, in the same places.
bool same_picture(const Frame& frame, const ShownFrame& shown, PixelSize window, const Rect& presented_area) {
    const Frame& before = shown.frame;
    const bool same_room = frame.room && before.room && frame.presented == before.presented &&
                           (!frame.presented || frame.room == before.room || *frame.room == *before.room);
    return same_room && window == shown.window && presented_area == shown.presented_area &&
           frame.post_draw == before.post_draw && frame.gui == before.gui;
}

// Where the window's picture changes, when that is a small part of it, like a button that breathes and a badge that
// twinkles: then only those parts are drawn again. A software renderer pays by the pixel.
std::optional<std::vector<Rect>> small_change(const Frame& frame, const ShownFrame& shown, PixelSize window,
                                              const Rect& presented_area) {
    const Frame& before = shown.frame;
    if (!frame.room || !before.room || frame.presented != before.presented || window != shown.window ||
        presented_area != shown.presented_area) {
        return std::nullopt;
    }
    std::vector<Rect> changed;
    const auto add = [&changed](const DrawList& now, const DrawList& then, const Rect& area) {
        const std::optional<std::vector<Rect>> parts = changed_parts(now, then, area);
        if (parts) changed.insert(changed.end(), parts->begin(), parts->end());
        return parts.has_value();
    };
    const bool room_known =
        !frame.presented || frame.room == before.room || add(*frame.room, *before.room, presented_area);
    const bool known = room_known && add(frame.post_draw, before.post_draw, area_of(window)) &&
                       add(frame.gui, before.gui, presented_area);
    if (!known) return std::nullopt;

    std::vector<Rect> parts = joined(changed);
    double pixels = 0;
    for (Rect& part : parts) {
        part = intersection(part, area_of(window));
        pixels += pixels_in(part);
    }
    std::erase_if(parts, [](const Rect& part) { return part.empty(); });
    if (pixels > 1.0 * window.width * window.height / 4) return std::nullopt;
    return parts;
}

// Left to itself, glibc keeps freed pictures in a heap for each thread that has decoded one, which doubles the game's
// memory within a few races; and memory that is fresh from the system is far slower to fill than memory used before.
// So all threads share one heap, which keeps what is freed within a room and hands it back only once a room is left.
// A large picture's pixels, decoded or with the renderer, are no part of it: in a heap they leave holes that the next
// picture does not fit, and the endless parade, which never leaves its room, held ever more of them. Each has memory
// of its own from the system, which goes back the moment the picture is freed.
void reuse_freed_pictures() {
#ifdef __GLIBC__
    constexpr int large_picture = 1 << 20;  // bytes: 512 x 512 pixels
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, large_picture);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
#endif
}

void give_back_free_heap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

Renderer& Graphics::Parts::renderer() {
    if (!opened) {
        open_context();
        opened = std::make_unique<Renderer>();
    }
    return *opened;
}

std::shared_ptr<Texture> Graphics::Parts::deferred(PixelSize size, double density,
                                                   std::shared_ptr<const DrawList> recipe) {
    auto texture = std::make_shared<Texture>(size, density, std::move(recipe));
    if (texture->burden() > max_burden) renderer().prepare(*texture);
    return texture;
}

std::optional<DecodedAhead> Graphics::Parts::decode_ahead(PixelSize size) {
    const auto pixels = static_cast<std::size_t>(size.width) * size.height;
    const bool fits = *pixels_decoded_ahead == 0 || *pixels_decoded_ahead + pixels <= max_pixels_decoded_ahead;
    if (!watched() || !fits) return std::nullopt;
    return DecodedAhead{pixels_decoded_ahead, pixels};
}

DrawList* Graphics::Parts::list() {
    if (!pen.target) return layer;
    Canvas* canvas = canvas_of(*pen.target);
    return canvas ? &canvas->open_for_painting() : nullptr;
}

Graphics::Graphics(std::function<void()> open_context) : inner(std::make_unique<Parts>()) {
    inner->open_context = std::move(open_context);
    reuse_freed_pictures();
}

Graphics::~Graphics() = default;

void Graphics::set_window_size(PixelSize size) { inner->window = at_least_one_pixel(size); }

PixelSize Graphics::window_size() const { return inner->window; }

void Graphics::set_surface_size(PixelSize size) { inner->surface = at_least_one_pixel(size); }

PixelSize Graphics::surface_size() const { return inner->surface.value_or(inner->window); }

Rect Graphics::presented_area() const {
    const Vec2 window = area_of(window_size()).size();
    const Vec2 surface = area_of(surface_size()).size();
    const Vec2 fitted = surface * std::min(window.x / surface.x, window.y / surface.y);
    const Vec2 size{std::round(fitted.x), std::round(fitted.y)};
    return Rect::at({std::floor((window.x - size.x) / 2), std::floor((window.y - size.y) / 2)}, size);
}

double Graphics::density() const {
    const Frame& frame = inner->last;
    return frame.camera.empty() ? 1 : frame.surface_size.width / frame.camera.width();
}

void Graphics::set_automatic_presentation(bool on) { inner->automatic_presentation = on; }

void Graphics::begin_frame(const Rect& camera, Colour background) {
    Frame& frame = inner->recording;
    frame = {.room = std::make_shared<DrawList>(),
             .surface_size = surface_size(),
             .camera = camera,
             .presented = inner->automatic_presentation};
    frame.room->clear(paint_of(background, 1));
    if (inner->last.room) {
        frame.room->commands.reserve(inner->last.room->commands.size());
        frame.room->patches.reserve(inner->last.room->patches.size());
    }
    inner->layer = frame.room.get();
    inner->pen.state.view = camera;
}

void Graphics::begin_post_draw() {
    inner->recording.presented = inner->automatic_presentation;
    inner->layer = &inner->recording.post_draw;
    inner->pen.state.view = area_of(window_size());
}

void Graphics::begin_gui(const Rect& area) {
    inner->layer = &inner->recording.gui;
    inner->pen.state.view = area;
}

void Graphics::end_frame() {
    inner->layer = nullptr;
    inner->last = std::exchange(inner->recording, {});
    if (inner->watched()) ++inner->frames_unseen;
    if (inner->frames_until_giving_back > 0 && --inner->frames_until_giving_back == 0) give_back_free_heap();
}

void Graphics::give_back_freed_memory() { inner->frames_until_giving_back = frames_to_settle; }

void Graphics::draw_drawing_surface(const Rect& area, double alpha) {
    Frame& frame = inner->recording;
    if (!frame.room || inner->layer == frame.room.get()) return;
    const std::shared_ptr<Texture>& texture = drawing_surface_of(frame);
    draw_quad(texture, {texture->whole(), corners_of(area), colours::white, alpha});
}

Sprite Graphics::last_frame_sprite() {
    if (!inner->last.room) return {};
    const Sprite sprite = Sprite::from_texture(drawing_surface_of(inner->last));
    sprite.centre_origin();
    return sprite;
}

bool Graphics::render() {
    inner->frames_unseen = 0;
    inner->drawn_pixels = 0;
    const Rect area = presented_area();
    if (inner->shown && same_picture(inner->last, *inner->shown, window_size(), area)) return false;

    const std::optional<std::vector<Rect>> parts =
        inner->shown ? small_change(inner->last, *inner->shown, window_size(), area) : std::nullopt;
    if (parts && parts->empty()) {
        // No pixel changes, as when a picture with nothing in it moves.
        inner->shown = ShownFrame{inner->last, window_size(), area};
        return false;
    }
    const auto passes = passes_of(inner->last, window_size(), area);
    inner->drawn_parts.clear();
    if (parts && inner->window_shows_parts) {
        // The window goes on showing the rest, so the back buffer needs no more than these parts.
        inner->drawn_parts = *parts;
        inner->renderer().render_to_window(window_size(), passes, inner->drawn_parts);
    } else if (parts) {
        inner->renderer().render_part_to_window(window_size(), passes, *parts);
    } else {
        inner->renderer().render_to_window(window_size(), passes);
    }
    inner->drawn_pixels = parts ? std::accumulate(parts->begin(), parts->end(), 0.0,
                                                  [](double sum, const Rect& part) { return sum + pixels_in(part); })
                                : pixels_in(area_of(window_size()));
    inner->shown = ShownFrame{inner->last, window_size(), area};
    return true;
}

void Graphics::set_window_shows_parts(bool can) { inner->window_shows_parts = can; }

const std::vector<Rect>& Graphics::drawn_parts() const { return inner->drawn_parts; }

double Graphics::drawn_pixels() const { return inner->drawn_pixels; }

void Graphics::lose_shown_frame() { inner->shown.reset(); }

Image Graphics::screenshot() {
    return inner->renderer().render_to_image(window_size(), passes_of(inner->last, window_size(), presented_area()));
}

void Graphics::finish() {
    if (inner->opened) inner->opened->finish();
}

int Graphics::draw_calls() const { return inner->opened ? inner->opened->draw_calls() : 0; }

}  // namespace corvantis
