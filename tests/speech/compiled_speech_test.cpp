/*
 * Checks the compiled speech of each language in language_codes, one test instance per language.
 * The phrase names come from the English tables and serve for all languages, so a recording
 * missing from any of them is noticed. Files are decoded with the game's own OggReader and then
 * measured for loudness, peak and length.
 */
#include <gmock/gmock.h>

#include <array>
#include <cstdint>
#include <cstring>

#include "audio/loudness.h"
#include "frame/install.h"
#include "localisation/text_table.h"
#include "runtime/audio/ogg_reader.h"
#include "runtime/base/strings.h"
#include "speech/phrases.h"
#include "support/folders.h"

namespace corvantis {
namespace {

constexpr double hint_seconds = 5;  // then the next hint is due
// Limit for all recordings of one language together.
constexpr std::uintmax_t pack_bytes = 8'000'000;

std::vector<Phrase> english_phrases() {
    const fs::path folder = source_dir() / "content/speech";
    return phrases_in({"en.txt", read_bytes(folder / "en.txt")}, {"phrases.txt", read_bytes(folder / "phrases.txt")});
}

// As the game will hear it: 16 bits, so that a peak beyond full scale shows as full scale.
Samples decoded(OggReader& file) {
    Samples samples{file.rate(), file.channels(), {}};
    std::array<char, 4096> bytes{};
    // Runs until the reader returns 0 bytes. Each block must hold whole 16-bit values, as they are
    // copied out two bytes at a time.
    while (const std::size_t count = file.read(bytes)) {
        for (std::size_t at = 0; at < count; at += sizeof(std::int16_t)) {
            std::int16_t value = 0;
            std::memcpy(&value, &bytes[at], sizeof value);
            // Maps -32768 to -1 and 32767 to just below 1, so a clipped peak fails the 0.99 limit.
            samples.values.push_back(static_cast<float>(value) / 32768);
        }
    }
    return samples;
}

class CompiledSpeech : public testing::TestWithParam<std::string_view> {};

TEST_P(CompiledSpeech, EveryPhraseIsThereAtItsLoudnessUnclippedAndHintsAreShort) {
    std::uintmax_t bytes = 0;
    for (const auto& phrase : english_phrases()) {
        SCOPED_TRACE(phrase.name);
        const fs::path path = installed_path(compiled_dir(), cat("sound/", GetParam(), "/", phrase.name, ".ogg"));
        OggReader file(path);
        // Stops this language at once, before an almost empty file is decoded and measured.
        ASSERT_GT(file.length(), 0.25);

        const Samples samples = decoded(file);
        EXPECT_NEAR(loudness(samples), speech_loudness, 3);
        EXPECT_LT(samples.peak(), 0.99F);
        if (phrase.name.starts_with("ph_")) {
            EXPECT_LT(samples.seconds(), hint_seconds);
        }
        bytes += fs::file_size(path);
    }
    EXPECT_LT(bytes, pack_bytes);
}

// Uses the language code as the end of the test's name.
INSTANTIATE_TEST_SUITE_P(Languages, CompiledSpeech, testing::ValuesIn(language_codes),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace corvantis
