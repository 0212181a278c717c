/*
 * Flips the sound setting, then lets sound_switched, shared with the music button, save it, report
 * the switch and start or stop the menu music.
 */
#include "services/buttons/obj_btnSound.h"

#include "runtime/graphics/draw.h"
#include "runtime/world/queries.h"
#include "services/analytics/send_event.h"
#include "services/buttons/obj_btnMusic.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/sound/snd.h"
#include "shell/kit/state/settings.h"

namespace corvantis {

void sound_switched(std::string_view reported_name, bool on) {
    set_setting();
    send_event("parent_corner", "action", reported_name);
    on ? keep_playing(Sound::menu_snd, music_priority) : audio().stop(Sound::menu_snd);
}

void obj_btnSound::on_create() { set_sprite(builtin_sprite("spr_btnSound")); }

void obj_btnSound::on_action() {
    global().sound = !global().sound;
    // Where the music switch exists, music takes the sound's new value, so turning the sound back
    // on also turns on music that had been switched off.
    if (exists<obj_btnMusic>()) global().music = global().sound;
    sound_switched("btn_sound", global().sound);
}

void obj_btnSound::on_draw() { draw_sprite(sprite(), global().sound ? 1 : 0, placement()); }

}  // namespace corvantis
