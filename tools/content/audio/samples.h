#pragma once

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace corvantis {

// A piece of audio. Full scale is -1 to 1; channels are interleaved.
struct Samples {
    int rate = 44100;
    int channels = 1;
    std::vector<float> values;

    size_t frames() const { return values.size() / static_cast<size_t>(channels); }
    double seconds() const { return static_cast<double>(frames()) / rate; }
    float peak() const;
    void amplify(double factor);
};

inline double from_decibels(double decibels) { return std::pow(10.0, decibels / 20); }

// A SoX effects chain, word by word: {"highpass", "80", "reverb", "20"}.
using SoxEffects = std::vector<std::string>;

// Any file that SoX reads (WAV, Ogg), converted to this rate and number of channels after the effects.
Samples read_audio(const std::filesystem::path& file, int rate, int channels = 1, const SoxEffects& effects = {});

// `samples` through the effects. A chain that begins with "synth" needs no samples to start from.
Samples apply_effects(const Samples& samples, const SoxEffects& effects);

}  // namespace corvantis
