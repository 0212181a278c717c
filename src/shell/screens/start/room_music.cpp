/*
 * Maps the room to one tune, stops the other tunes and starts the wanted one only if it is silent,
 * so that it does not begin again at each room.
 */
#include "shell/screens/start/room_music.h"

#include "shell/kit/sound/snd.h"
#include "shell/kit/stages/houses.h"
#include "shell/kit/state/globals.h"

namespace corvantis {
namespace {

// A tune that tune_of_room() can return must stand here too, or nothing would stop it in the next
// room.
constexpr Sound tunes[] = {Sound::menu_snd, Sound::actions_snd, Sound::actions_snd_ny, Sound::snd_parade_music};

Sound tune_of_room() {
    switch (room()) {
        case rm_parade: return Sound::snd_parade_music;
        case rm_load:
        case rm_fakeshot:
        case rm_gm_racing:
        case rm_puzzle:
        case rm_wash:
        case rm_action_lvl:
        case rm_gas: return global().cur_chapter == seasonal_house ? Sound::actions_snd_ny : Sound::actions_snd;
        default: return Sound::menu_snd;
    }
}

}  // namespace

void play_room_music() {
    // Tunes other than the menu's are left alone here, so a mini-game's music is not stopped by
    // the pause room.
    if (room() == rm_start || room() == rm_pause) return audio().stop(Sound::menu_snd);

    const Sound wanted = tune_of_room();
    for (const Sound tune : tunes) {
        if (tune != wanted) audio().stop(tune);
    }
    if (!audio().is_playing(wanted)) {
        const Voice started = snd(wanted, Play::looped, music_priority);
        if (wanted != Sound::menu_snd) global().action_snd = started;
    }
    if (room() == rm_fakeshot) audio().stop_all();
}

}  // namespace corvantis
