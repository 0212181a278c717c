#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace corvantis {

// The rows are in content/sounds/sound_catalogue.inc.
enum class Sound {
#define SOUND(name, number, kind) name = (number),
#include "sound_catalogue.inc"
#undef SOUND
};

// A loop is an effect whose end joins its start. Music joins too, and obeys the music switch.
enum class SoundKind { effect, loop, music };

struct SoundAsset {
    Sound sound;
    std::string_view name;
    std::string_view file;  // in the installed content
    SoundKind kind;
};

std::span<const SoundAsset> sound_assets();

const SoundAsset& sound_asset(Sound sound);

// For the names that are put together while playing, such as "h107_engine_start" and "h1_action_enter".
std::optional<Sound> sound_named(std::string_view name);

}  // namespace corvantis
