/*
 * Keeps sprites by name so that each is loaded once and then shared. What loadSprite() loads goes
 * into sprite_cache for lookup and into load_res for freeing. FreeRes() empties both, and so also
 * frees the screenshots that screen_to_sprite() adds to load_res. builtin_sprites is a separate
 * store that FreeRes() leaves alone, which lets its gear stand in for a failed load at any time.
 */
#include "shell/kit/display/sprite_cache.h"

#include "runtime/base/strings.h"
#include "runtime/device/device.h"
#include "runtime/graphics/graphics.h"
#include "runtime/graphics/image.h"
#include "runtime/world/instance.h"
#include "shell/kit/state/globals.h"

namespace corvantis {
namespace {

Sprite load_centred(std::string_view path) {
    const Sprite sprite = Sprite::load(path);
    sprite.centre_origin();
    return sprite;
}

// Even without its picture a button must be there to be pressed.
Sprite plain_square() {
    const Sprite square = Sprite::from_image(Image::filled(80, 80, {160, 160, 160, 255}));
    square.centre_origin();
    return square;
}

}  // namespace

Sprite loadSprite(std::string_view path, std::string_view name) {
    // A cached gear counts as a miss, so a picture that failed before is tried again at the next
    // call.
    if (const Sprite cached = cached_sprite(name); cached && cached != spr_gear()) return cached;

    Sprite sprite = load_centred(path);
    if (sprite) {
        // Only a sprite loaded here is listed for freeing. The gear must stay out, or FreeRes()
        // would free the built-in one.
        global().load_res.push_back(sprite);
        global().load_res_name.emplace_back(name);
    } else {
        if (on_desktop()) device().show_message(cat("sprite load error: ", path));
        sprite = spr_gear();
    }
    global().sprite_cache.insert_or_assign(std::string{name}, sprite);
    return sprite;
}

Sprite cached_sprite(std::string_view name) {
    const auto entry = global().sprite_cache.find(name);
    return entry != global().sprite_cache.end() && entry->second ? entry->second : Sprite{};
}

void safe_sprite_index(Instance& instance, const Sprite& sprite) {
    if (sprite) instance.set_sprite(sprite);
}

void FreeRes() {
    for (const Sprite& sprite : global().load_res) sprite.free();
    global().load_res.clear();
    global().load_res_name.clear();
    // The names must go with the sprites, or lookups would find freed ones.
    global().sprite_cache.clear();
    graphics().give_back_freed_memory();
}

Sprite builtin_sprite(std::string_view name) {
    auto& loaded = global().builtin_sprites;
    if (const auto entry = loaded.find(name); entry != loaded.end() && entry->second) return entry->second;

    Sprite sprite = load_centred(cat("sprites/", name, ".png"));
    if (!sprite) sprite = name == "spr_gear" ? plain_square() : spr_gear();
    return loaded[std::string{name}] = sprite;
}

Sprite spr_gear() { return builtin_sprite("spr_gear"); }

Sprite get_garage_anim(std::string_view vehicle) {
    return loadSprite(cat("garage/", vehicle, "_garage.json"), "spr_garage_ts");
}

double sprite_scale_box(Vec2 box, const Sprite& sprite) {
    if (sprite.width() <= 0 || sprite.height() <= 0) return 1;
    // A sprite of 200 by 200 in a box of 100 by 50 gives min(0.5, 0.25) = 0.25.
    return std::min(box.x / sprite.width(), box.y / sprite.height());
}

}  // namespace corvantis
