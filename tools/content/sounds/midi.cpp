#include "sounds/midi.h"

#include <algorithm>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "audio/run_tool.h"
#include "frame/files.h"
#include "frame/source_error.h"
#include "runtime/base/strings.h"
#include "runtime/base/temp_dir.h"
#include "sounds/editing.h"

namespace corvantis {
namespace {

constexpr auto sound_font = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr int ticks_per_beat = 480;  // as abc2midi writes them

// abc2midi's complaints, such as "Error in line-char 8-7 : Chord already finished", and the line of the first.
struct Complaints {
    std::string text;
    int line = 1;
};

Complaints complaints_in(const std::string& remarks) {
    Complaints found;
    std::istringstream lines{remarks};
    for (std::string line; std::getline(lines, line);) {
        if (line.find("Error") == std::string::npos && line.find("Warning") == std::string::npos) continue;
        if (std::smatch place; found.text.empty() && std::regex_search(line, place, std::regex{"line-char ([0-9]+)"})) {
            found.line = std::stoi(place[1]);
        }
        found.text += cat(found.text.empty() ? "" : "\n", line);
    }
    return found;
}

class Performance {
public:
    // A score from a source is blamed on that source, at the line of its first fault.
    explicit Performance(const std::string& abc, std::string_view source = {}) {
        const auto score = folder.path() / "score.abc";
        write_bytes(score, abc);
        // abc2midi plays on through its errors, and a short bar would put one voice out of step for good.
        const Complaints complaints = complaints_in(run_tool({"abc2midi", score.string(), "-o", midi}));
        if (complaints.text.empty()) return;
        if (source.empty()) throw std::runtime_error(complaints.text);
        throw SourceError(source, complaints.line, complaints.text);
    }

    Samples record(int channels, const SoxEffects& effects) const {
        const auto wav = folder.path() / "recording.wav";
        const int rate = Samples{}.rate;
        run_tool({"fluidsynth", "-niq", "-f", "/dev/null", "-o", "synth.dynamic-sample-loading=1", "-o",
                  "synth.lock-memory=0", "-g", "0.4", "-O", "float", "-r", cat(rate), "-F", wav.string(), sound_font,
                  midi});
        return read_audio(wav, rate, channels, effects);
    }

    // Up to the end of the beat in which the last note stops.
    int beats() const {
        std::istringstream notes{run_tool({"midi2abc", midi, "-midigram"})};
        int last_tick = 0;
        for (std::string line; std::getline(notes, line);) {
            int on = 0;
            int off = 0;
            if (std::istringstream{line} >> on >> off) last_tick = std::max(last_tick, off);
        }
        return (last_tick + ticks_per_beat - 1) / ticks_per_beat;
    }

private:
    TempDir folder;
    std::string midi = (folder.path() / "score.mid").string();
};

double beat_seconds(const std::string& abc) {
    std::smatch tempo;
    if (!std::regex_search(abc, tempo, std::regex{"\nQ:1/4=([0-9]+)"})) {
        throw std::runtime_error("the tune needs its tempo as Q:1/4=NUMBER");
    }
    return 60 / std::stod(tempo[1]);
}

}  // namespace

Samples play_notes(std::string_view instrument, std::string_view notes) {
    const std::string voice = instrument == "drums" ? "channel 10" : cat("program ", instrument);
    const Performance performance{
        cat("X:1\nM:4/4\nL:1/16\nQ:1/4=150\nK:C\n%%MIDI ", voice, "\n%%MIDI beat 90 90 90 1\n", notes, "\n")};
    return performance.record(1, {"reverse", "silence", "1", "1s", "-80d", "reverse"});
}

Samples play_tune(const std::string& abc, std::string_view source) {
    const Performance performance{abc, source};
    Samples tune = performance.record(2, {"highpass", "40", "treble", "-4", "5000", "lowpass", "10000"});
    wrap_round(tune, performance.beats() * beat_seconds(abc));
    return tune;
}

}  // namespace corvantis
