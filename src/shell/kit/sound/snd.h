#pragma once

#include <string_view>

#include "runtime/audio/audio.h"
#include "shell/kit/sound_assets.h"

namespace corvantis {

enum class Play { once, looped };

inline constexpr int music_priority = 1;

// Makes the catalogue known to the audio.
void register_sounds();

// Plays a sound unless it is switched off; then the handle is empty. By default it stops with the room's session.
Voice snd(Sound sound, Play play = Play::once, int priority = Audio::normal_priority, bool use_session = true);

// For a name that is put together while playing. One without an asset is logged and skipped.
Voice snd(std::string_view name, Play play = Play::once);

// Starts a loop or a tune unless it is playing already.
void keep_playing(Sound sound, int priority = Audio::normal_priority);

// A mini-game opens a session when it starts, and at its end stops every sound of it but the music.
void ss_start();
void ss_add(Voice voice);
void ss_stop();

}  // namespace corvantis
