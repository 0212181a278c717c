/*
 * Decodes each sound in the catalogue from the compiled content and measures it: loudness against
 * the target of its kind, peak, length, and how its ends behave. Effects have to begin and end
 * near silence, while loops and music are checked for a join that cannot be heard. A second test
 * keeps numbers and names in the catalogue unambiguous.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>

#include "audio/loudness.h"
#include "shell/kit/sound_assets.h"
#include "support/folders.h"

namespace corvantis {
namespace {

double loudness_of(SoundKind kind) {
    switch (kind) {
        case SoundKind::effect: return effect_loudness;
        case SoundKind::loop: return loop_loudness;
        case SoundKind::music: return music_loudness;
    }
    return 0;
}

Samples compiled(const SoundAsset& asset) {
    return read_audio(compiled_dir() / "content" / asset.file, 44100, asset.kind == SoundKind::music ? 2 : 1);
}

// Root mean square of the values, which must not be empty, since the sum is divided by their
// count.
double level(std::span<const float> values) {
    double energy = 0;
    for (const float value : values) energy += value * value;
    return std::sqrt(energy / static_cast<double>(values.size()));
}

// A click is a step across the join that is larger than any step near it; a gap is a join much softer than the rest.
void expect_seamless(const Samples& loop) {
    const auto channels = static_cast<size_t>(loop.channels);
    // A twentieth of a second in interleaved values: 2205 for mono at 44100, 4410 for stereo. The
    // sound must be at least that long.
    const size_t reach = channels * static_cast<size_t>(loop.rate) / 20;
    std::vector<float> join(loop.values.end() - static_cast<std::ptrdiff_t>(reach), loop.values.end());
    join.insert(join.end(), loop.values.begin(), loop.values.begin() + static_cast<std::ptrdiff_t>(reach));

    float across = 0;
    float nearby = 0;
    for (size_t i = channels; i < join.size(); ++i) {
        // Each value is compared with the one a frame earlier in the same channel. Only the first
        // frame after the join counts as across: index 2205 in mono, 4410 and 4411 in stereo.
        float& largest = i >= reach && i < reach + channels ? across : nearby;
        largest = std::max(largest, std::abs(join[i] - join[i - channels]));
    }
    EXPECT_LE(across, 1.5F * nearby);
    // Minus 12 decibels is about a quarter of the amplitude.
    EXPECT_GT(level(join), level(loop.values) * from_decibels(-12));
}

TEST(CompiledSounds, EveryAssetIsThereAtItsLoudnessUnclippedAndLoopsJoin) {
    for (const auto& asset : sound_assets()) {
        SCOPED_TRACE(asset.name);
        const Samples sound = compiled(asset);
        const bool is_music = asset.kind == SoundKind::music;

        EXPECT_NEAR(loudness(sound), loudness_of(asset.kind), 3);
        EXPECT_LT(sound.peak(), 0.95F);
        EXPECT_GE(sound.seconds(), is_music ? 45 : 0.1);
        if (asset.kind == SoundKind::effect) {
            EXPECT_LT(std::max(std::abs(sound.values.front()), std::abs(sound.values.back())), 0.05F);
        } else {
            expect_seamless(sound);
        }
    }
}

TEST(SoundCatalogue, EachNumberAndNameMeansOneSound) {
    std::set<Sound> numbers;
    for (const auto& asset : sound_assets()) {
        EXPECT_TRUE(numbers.insert(asset.sound).second) << asset.name;
        // Of two assets that shared a name, the lookup could give back only one number, so the
        // other would fail here.
        EXPECT_EQ(sound_named(asset.name), asset.sound);
    }
    EXPECT_EQ(sound_named("h41_action_enter"), std::nullopt);
}

}  // namespace
}  // namespace corvantis
