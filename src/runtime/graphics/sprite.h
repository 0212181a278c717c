#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "runtime/base/geometry.h"

namespace corvantis {

struct Image;
struct SkeletonData;
struct SpriteData;
class Texture;

// A checked handle to a picture or a skeleton; empty for "none". Copies name the same sprite, which lives until one
// of them frees it. An empty or dead sprite draws nothing, has no size and covers no point.
// Everything is in layout units. A new sprite's origin is its top-left corner; a skeleton's is always its root.
class Sprite {
public:
    Sprite() = default;

    // A ".png", or a skeleton's ".json". A file that is absent or unusable is reported and gives an empty handle.
    static Sprite load(std::string_view path);
    static Sprite from_image(Image image);
    static Sprite from_texture(std::shared_ptr<Texture> texture);

    // Keeps a picture's file in memory for the rest of the run, so that loading it in mid-play waits for no disk.
    static void prefetch(std::string_view path);

    bool exists() const;
    explicit operator bool() const { return exists(); }
    void free() const;

    Vec2 size() const;  // of one frame
    double width() const { return size().x; }
    double height() const { return size().y; }
    int frame_count() const;

    Vec2 origin() const;  // from the top-left corner
    void set_origin(Vec2 origin) const;
    void centre_origin() const { set_origin(size() / 2); }

    // Rectangles and points below are offsets from the origin, as Placement::bounds_of() and to_local() have them.

    // The whole picture.
    Rect bounds() const;
    // The box around the pixels of all frames whose alpha is above the threshold (0 to 255).
    Rect box(int threshold = 0) const;
    // Whether the pixel at that point has an alpha above the threshold. A skeleton covers its box.
    bool covers(Vec2 local, double frame = 0, int threshold = 0) const;

    std::shared_ptr<const SkeletonData> skeleton() const;  // null for a picture
    std::shared_ptr<Texture> texture() const;              // null for a skeleton

    friend bool operator==(Sprite, Sprite) = default;

private:
    friend SpriteData* data_of(Sprite sprite);
    explicit Sprite(std::uint32_t id) : id(id) {}

    std::uint32_t id = 0;
};

}  // namespace corvantis
