/*
 * Turns text into sprites. cached_sprite keeps what make_sprite renders, under its text and style,
 * so text_size followed by draw_text renders a text once. text_sprite goes past that cache and
 * gives a new sprite on each call.
 */
#include "runtime/text/text.h"

#include "runtime/files/files.h"
#include "runtime/graphics/draw.h"
#include "runtime/text/fonts.h"

namespace corvantis {

namespace {

constexpr std::size_t most_cached = 200;

}  // namespace

Typesetter::Typesetter() = default;

Typesetter::~Typesetter() = default;

Sprite Typesetter::make_sprite(std::string_view text, const TextStyle& style) {
    if (!fonts) fonts = std::make_unique<Fonts>(files().installed_dir() / "fonts");
    const Sprite sprite = Sprite::from_image(fonts->render(text, style));
    sprite.centre_origin();
    return sprite;
}

Sprite Typesetter::cached_sprite(std::string_view text, const TextStyle& style) {
    std::pair key{std::string(text), style};
    if (const auto known = cache.find(key); known != cache.end()) return known->second;

    // A full cache is emptied whole, which also frees sprites handed out earlier, so a cached
    // sprite must not be kept past the next call.
    if (cache.size() == most_cached) {
        for (const auto& [old_key, sprite] : cache) sprite.free();
        cache.clear();
    }
    // The right side runs first, so a render that throws leaves no empty entry behind.
    return cache[std::move(key)] = make_sprite(text, style);
}

Sprite text_sprite(std::string_view text, const TextStyle& style) {
    return Typesetter::current().make_sprite(text, style);
}

Vec2 text_size(std::string_view text, const TextStyle& style) {
    return Typesetter::current().cached_sprite(text, style).size();
}

void draw_text(std::string_view text, const TextStyle& style, const Placement& placement, Vec2 anchor) {
    const Sprite sprite = Typesetter::current().cached_sprite(text, style);
    // The cached sprite is shared by draws with different anchors, so the origin is set anew each
    // time.
    sprite.set_origin(scaled(sprite.size(), anchor));
    draw_sprite(sprite, 0, placement);
}

}  // namespace corvantis
