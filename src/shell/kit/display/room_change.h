#pragma once

#include "runtime/graphics/sprite.h"
#include "shell/kit/state/room.h"

namespace corvantis {

enum class Transition { fade, slide };
enum class Sprites { keep, clear };  // `clear` frees what the sprite cache holds

// Changes the room after this frame's end step, and records the change in room_pre and room_next_.
void room_goto_ext(Room target, Transition transition, Sprites sprites);

// The last frame as a sprite, freed at the next clearing room change at the latest.
Sprite screen_to_sprite();

}  // namespace corvantis
