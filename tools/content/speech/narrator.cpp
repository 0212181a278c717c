#include "speech/narrator.h"

#include <iomanip>
#include <sstream>
#include <stdexcept>

#include "audio/loudness.h"
#include "audio/ogg_writer.h"
#include "audio/run_tool.h"
#include "frame/words.h"
#include "runtime/base/strings.h"
#include "runtime/base/temp_dir.h"

namespace corvantis {
namespace {

constexpr int sample_rate = 22050;
constexpr float ogg_quality = 0.0F;  // keeps a voice pack under 8 MB
// A little slower than one would talk to an adult.
constexpr const char* words_per_minute = "150";
constexpr double festival_pace = 0.88;

fs::path take_of(const Phrase& phrase, const TempDir& takes) { return takes.path() / cat(phrase.name, ".wav"); }

// Festival is slow to start, so it reads all the phrases in one go.
void speak_with_festival(const std::string& voice, const std::vector<Phrase>& phrases, const TempDir& takes) {
    std::ostringstream script;
    script << "(voice_" << voice << ")\n";
    script << "(set! hts_engine_params (cons (list \"-r\" " << festival_pace << ") hts_engine_params))\n";
    for (const auto& phrase : phrases) {
        script << "(utt.save.wave (utt.synth (Utterance Text " << std::quoted(phrase.spoken) << ")) "
               << std::quoted(take_of(phrase, takes).string()) << " 'riff)\n";
    }
    run_tool({"festival", "--pipe"}, script.str());
}

void speak_with_espeak(const std::string& voice, const std::vector<std::string>& options, const Phrase& phrase,
                       const fs::path& take) {
    std::vector<std::string> command{"espeak-ng",      "-x", "-b", "1",  "-v",         voice, "-s",
                                     words_per_minute, "-a", "70", "-w", take.string()};
    command.insert(command.end(), options.begin(), options.end());
    // It falls back on English for what it cannot read, and marks that with "(en)" among the phonemes.
    const std::string phonemes = run_tool(command, phrase.spoken);
    if (phonemes.find('(') != std::string::npos) {
        throw std::runtime_error(cat("the voice changes language in ", phonemes));
    }
}

// Starts at once, keeps every pause short, and takes off the rumble and the synthesiser's hard edge.
Samples polished(const fs::path& take) {
    const auto effects = words_of("gain -3 silence -l 1 1s 0.2% -1 0.25 0.2% highpass 90 treble -4 5000 pad 0.03 0.03");
    Samples samples = read_audio(take, sample_rate, 1, effects);
    master(samples, speech_loudness);
    return samples;
}

}  // namespace

Narrator::Narrator(const SpeechTable& language) : voice_row(language.row("voice").text) {
    const auto words = words_of(voice_row, " ");
    if (words.size() < 2 || (words[0] != "festival" && words[0] != "espeak")) {
        language.fail(language.row("voice").line, "expected voice = festival NAME, or voice = espeak NAME [options]");
    }
    is_festival = words[0] == "festival";
    voice = words[1];
    options.assign(words.begin() + 2, words.end());
}

void Narrator::record(const std::vector<Phrase>& phrases, const fs::path& folder) const {
    const TempDir takes;
    if (is_festival) speak_with_festival(voice, phrases, takes);
    for (const auto& phrase : phrases) {
        const fs::path take = take_of(phrase, takes);
        try {
            if (!is_festival) speak_with_espeak(voice, options, phrase, take);
            write_bytes(folder / cat(phrase.name, ".ogg"), encode_ogg(polished(take), ogg_quality));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(cat(phrase.name, ": ", error.what()));
        }
    }
}

}  // namespace corvantis
