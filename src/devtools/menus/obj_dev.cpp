/*
 * Leaves for rm_gm_racing with a fade, from whichever room holds the instance.
 */
#include "devtools/menus/obj_dev.h"

#include "shell/kit/display/room_change.h"

namespace corvantis {

void obj_dev::on_key_press(Key key) {
    if (key == character_key('G')) room_goto_ext(rm_gm_racing, Transition::fade, Sprites::clear);
}

}  // namespace corvantis
