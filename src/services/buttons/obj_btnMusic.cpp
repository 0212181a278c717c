/*
 * Flips the music setting and hands saving, reporting and playback to sound_switched.
 */
#include "services/buttons/obj_btnMusic.h"

#include "runtime/graphics/draw.h"
#include "services/buttons/obj_btnSound.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/state/settings.h"

namespace corvantis {

void obj_btnMusic::on_create() { set_sprite(builtin_sprite("spr_btnMusic")); }

// With the sound off, a press starts no pulse and changes nothing.
void obj_btnMusic::on_press() {
    if (global().sound) start_pulse();
}

void obj_btnMusic::on_action() {
    global().music = !global().music;
    sound_switched("music", global().music);
}

void obj_btnMusic::on_draw() { draw_sprite(sprite(), global().music ? 1 : 0, placement()); }

}  // namespace corvantis
