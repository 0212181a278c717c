/*
 * Runs both sound buttons: each flips its own global flag, then passes the new value to one helper
 * that saves, reports and plays or stops the menu music.
 */
#include "services/buttons/sound_switches.h"

#include "runtime/graphics/draw.h"
#include "runtime/world/queries.h"
#include "services/analytics/send_event.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/sound/snd.h"
#include "shell/kit/state/settings.h"

namespace corvantis {
namespace {

// The caller must have flipped the flag already: set_setting takes no argument, and the value
// passed in decides only whether menu_snd plays.
void switched(std::string_view reported_name, bool on) {
    set_setting();
    send_event("parent_corner", "action", reported_name);
    on ? keep_playing(Sound::menu_snd, music_priority) : audio().stop(Sound::menu_snd);
}

}  // namespace

void obj_btnSound::on_create() { set_sprite(builtin_sprite("spr_btnSound")); }

void obj_btnSound::on_action() {
    global().sound = !global().sound;
    // Switching the sound off sets music to false, and switching it on sets music to true,
    // whatever it was before.
    if (exists<obj_btnMusic>()) global().music = global().sound;
    switched("btn_sound", global().sound);
}

void obj_btnSound::on_draw() { draw_sprite(sprite(), global().sound ? 1 : 0, placement()); }

void obj_btnMusic::on_create() { set_sprite(builtin_sprite("spr_btnMusic")); }

void obj_btnMusic::on_press() {
    if (global().sound) start_pulse();
}

void obj_btnMusic::on_action() {
    global().music = !global().music;
    switched("music", global().music);
}

void obj_btnMusic::on_draw() { draw_sprite(sprite(), global().music ? 1 : 0, placement()); }

}  // namespace corvantis
