#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "runtime/graphics/graphics.h"
#include "runtime/graphics/renderer.h"
#include "runtime/graphics/texture_data.h"

// The inside of Graphics. Private to runtime/graphics.
namespace corvantis {

// What checked handles point into. A number is never given out twice, and 0 never.
template <class T>
class HandleTable {
public:
    std::uint32_t add(T item) {
        items.emplace(++last, std::move(item));
        return last;
    }
    T* find(std::uint32_t id) {
        const auto found = items.find(id);
        return found == items.end() ? nullptr : &found->second;
    }
    void remove(std::uint32_t id) { items.erase(id); }

private:
    std::unordered_map<std::uint32_t, T> items;
    std::uint32_t last = 0;
};

struct SpriteData {
    std::shared_ptr<Texture> texture;
    std::shared_ptr<const SkeletonData> skeleton;
    Vec2 origin;
};

// A surface is the list of what was painted on it, which is rendered only when somebody looks.
class Canvas {
public:
    Canvas(Vec2 size, double density);

    Vec2 size() const { return Vec2{1.0 * pixels.width, 1.0 * pixels.height} / density; }
    // As it is now; later painting does not alter the texture returned.
    const std::shared_ptr<Texture>& content();
    DrawList& open_for_painting();

private:
    PixelSize pixels;
    double density;
    DrawList strokes{.background = Pixel{}};
    std::shared_ptr<Texture> snapshot;
};

// Where and how the drawing functions record.
struct Pen {
    DrawState state;
    std::optional<Surface> target;
};

struct Frame {
    std::shared_ptr<DrawList> room;
    std::shared_ptr<Texture> drawing_surface;  // made of `room`, if anybody asks for it
    PixelSize surface_size;
    Rect camera;
    bool presented = true;  // automatically
    DrawList post_draw;
    DrawList gui;
};

// What the window shows. It keeps the frame's textures, so that none can be freed and another be made in its place
// while a later frame is compared with it.
struct ShownFrame {
    Frame frame;
    PixelSize window;
    Rect presented_area;
};

struct Graphics::Parts {
    Renderer& renderer();
    // Drawing that has not been carried out yet, unless putting it off would hold too much memory.
    std::shared_ptr<Texture> deferred(PixelSize size, double density, std::shared_ptr<const DrawList> recipe);

    // Null when there is nothing to draw on.
    DrawList* list();

    bool watched() const { return frames_unseen < frame_rate; }
    // A share of the budget for decoding a picture before it is drawn, as a room's pictures are decoded side by side
    // as it loads and a vehicle's as it drives up; nothing when the budget is spent or nobody watches. The rest are
    // decoded when they come into sight.
    std::optional<DecodedAhead> decode_ahead(PixelSize size);

    std::function<void()> open_context;
    std::unique_ptr<Renderer> opened;

    HandleTable<SpriteData> sprites;
    HandleTable<Canvas> surfaces;
    std::map<std::string, std::string, std::less<>> prefetched;  // the bytes of files, by path

    Pen pen;
    std::vector<Pen> outer_pens;
    DrawList* layer = nullptr;  // of `recording`
    Frame recording;
    Frame last;
    std::optional<ShownFrame> shown;  // none when the window has lost it
    int frames_unseen = frame_rate;
    std::shared_ptr<std::size_t> pixels_decoded_ahead = std::make_shared<std::size_t>(0);  // and still waiting
    int frames_until_giving_back = 0;                                                      // none when it is 0

    PixelSize window{1, 1};
    std::optional<PixelSize> surface;
    bool automatic_presentation = true;
    bool window_shows_parts = false;
    std::vector<Rect> drawn_parts;  // of the back buffer, when it was not drawn whole
    double drawn_pixels = 0;        // by the last render
};

// Null for an empty or dead handle.
SpriteData* data_of(Sprite sprite);
Canvas* canvas_of(Surface surface);

}  // namespace corvantis
