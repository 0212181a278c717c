#pragma once

#include <string_view>

#include "runtime/graphics/sprite.h"

namespace corvantis {

class Instance;

// The picture or skeleton cached under `name`, loaded from `path` if there is none, with its origin at the centre.
// It lasts until the next clearing room change. A file that cannot be loaded gives spr_gear().
Sprite loadSprite(std::string_view path, std::string_view name);

// What is cached under that name; empty when nothing is.
Sprite cached_sprite(std::string_view name);

// Gives the instance the sprite, unless there is none; then it keeps its own.
void safe_sprite_index(Instance& instance, const Sprite& sprite);

// Frees every sprite that was loaded since the last call, and gives their memory back once they are no longer shown.
void FreeRes();

// One of the game's own small pictures, "sprites/NAME.png", with its origin at the centre. It is never freed.
Sprite builtin_sprite(std::string_view name);

// Stands in for every picture that cannot be loaded.
Sprite spr_gear();

// A vehicle's skeleton. All vehicles share one cache name.
Sprite get_garage_anim(std::string_view vehicle);

// The one scale factor that fits the sprite into the box.
double sprite_scale_box(Vec2 box, const Sprite& sprite);

}  // namespace corvantis
