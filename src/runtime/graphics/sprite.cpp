/*
 * Keeps a table entry for each sprite and answers questions about the picture or skeleton behind a
 * handle. An entry holds either a texture or a skeleton, and the branches below rely on that.
 * Questions look the entry up anew through data_of(), so that an empty or freed handle gives a
 * neutral answer. Textures count in pixels and sprites in layout units, so density is applied
 * wherever the two meet.
 */
#include "runtime/graphics/sprite.h"

#include "runtime/base/load_error.h"
#include "runtime/base/log.h"
#include "runtime/files/files.h"
#include "runtime/graphics/graphics_parts.h"
#include "runtime/skeleton/skeleton_data.h"

namespace corvantis {

SpriteData* data_of(Sprite sprite) {
    return sprite.id != 0 && Graphics::exists() ? graphics().parts().sprites.find(sprite.id) : nullptr;
}

Sprite Sprite::load(std::string_view path) {
    if (!path.ends_with(".json")) return from_texture(load_texture(path));
    try {
        std::shared_ptr<const SkeletonData> skeleton = load_skeleton(path);
        // The box is measured from the root: a top-left corner at (-40, -100) puts the origin at
        // (40, 100), and bounds() leads back to that corner. It has to be read before the pointer
        // is moved into the entry.
        const Vec2 root = -skeleton->box.top_left();
        return Sprite{graphics().parts().sprites.add({.skeleton = std::move(skeleton), .origin = root})};
    } catch (const LoadError& error) {
        report_missing(path, error.what());
        return {};
    }
}

Sprite Sprite::from_image(Image image) { return from_texture(make_texture(std::move(image))); }

Sprite Sprite::from_texture(std::shared_ptr<Texture> texture) {
    // A null texture must not get an entry, as size() and covers() use the texture unchecked when
    // there is no skeleton.
    return texture ? Sprite{graphics().parts().sprites.add({.texture = std::move(texture)})} : Sprite{};
}

void Sprite::prefetch(std::string_view path) {
    auto& kept = graphics().parts().prefetched;
    if (kept.contains(path)) return;
    // A file that is absent is reported when it is loaded.
    if (auto bytes = files().read(path)) kept.emplace(path, std::move(*bytes));
}

bool Sprite::exists() const { return data_of(*this) != nullptr; }

void Sprite::free() const {
    if (exists()) graphics().parts().sprites.remove(id);
}

Vec2 Sprite::size() const {
    const SpriteData* data = data_of(*this);
    if (!data) return {};
    return data->skeleton ? data->skeleton->size() : data->texture->frame_size() / data->texture->density();
}

int Sprite::frame_count() const {
    const SpriteData* data = data_of(*this);
    if (!data) return 0;
    return data->texture ? data->texture->frames() : 1;
}

Vec2 Sprite::origin() const {
    const SpriteData* data = data_of(*this);
    return data ? data->origin : Vec2{};
}

void Sprite::set_origin(Vec2 origin) const {
    // A skeleton's origin stays, because covers() tests the box from the root and takes no account
    // of the origin.
    if (SpriteData* data = data_of(*this); data && data->texture) data->origin = origin;
}

Rect Sprite::bounds() const { return Rect::at(-origin(), size()); }

Rect Sprite::box(int threshold) const {
    const SpriteData* data = data_of(*this);
    if (!data || !data->texture) return bounds();
    const Rect pixels = data->texture->box(threshold);
    const double density = data->texture->density();
    // With density 2 and origin 10, a pixel edge at 30 becomes 30 / 2 - 10 = 5. covers() goes the
    // other way: (5 + 10) * 2 = 30.
    return Rect::at(pixels.top_left() / density - data->origin, pixels.size() / density);
}

bool Sprite::covers(Vec2 local, double frame, int threshold) const {
    const SpriteData* data = data_of(*this);
    if (!data) return false;
    if (data->skeleton) return data->skeleton->box.contains(local);
    return data->texture->alpha_at((local + data->origin) * data->texture->density(), frame) > threshold;
}

std::shared_ptr<const SkeletonData> Sprite::skeleton() const {
    const SpriteData* data = data_of(*this);
    return data ? data->skeleton : nullptr;
}

std::shared_ptr<Texture> Sprite::texture() const {
    const SpriteData* data = data_of(*this);
    return data ? data->texture : nullptr;
}

}  // namespace corvantis
