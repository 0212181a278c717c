/*
 * Builds the sound table from the same catalogue as the Sound enum and searches it by value or by
 * name.
 */
#include "shell/kit/sound_assets.h"

#include <algorithm>

namespace corvantis {
namespace {

constexpr SoundAsset assets[] = {
#define SOUND(name, number, kind) {Sound::name, #name, "sounds/" #name ".ogg", SoundKind::kind},
#include "sound_catalogue.inc"
#undef SOUND
};

}  // namespace

std::span<const SoundAsset> sound_assets() { return assets; }

// The result is not checked: the value must be one of the enumerators, each of which has a row.
const SoundAsset& sound_asset(Sound sound) { return *std::ranges::find(assets, sound, &SoundAsset::sound); }

std::optional<Sound> sound_named(std::string_view name) {
    const auto* asset = std::ranges::find(assets, name, &SoundAsset::name);
    if (asset == std::end(assets)) return std::nullopt;
    return asset->sound;
}

}  // namespace corvantis
