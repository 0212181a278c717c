#include "shell/kit/display/room_change.h"

#include "runtime/graphics/graphics.h"
#include "runtime/world/world.h"
#include "shell/kit/display/obj_swap_room.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/state/globals.h"

namespace corvantis {

void room_goto_ext(Room target, Transition transition, Sprites sprites) {
    // A game that ends in the very frame in which it is paused is over: it must not be parked for its next visit.
    if (room() != rm_pause) world().room_persistent = false;

    global().room_pre = room();
    global().room_next_ = target;
    if (sprites == Sprites::clear) FreeRes();
    room_goto(target);
    create<obj_swap_room>({}, transition);
}

Sprite screen_to_sprite() {
    const Sprite screenshot = graphics().last_frame_sprite();
    global().load_res.push_back(screenshot);
    return screenshot;
}

}  // namespace corvantis
