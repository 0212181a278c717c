/*
 * Gets float samples out of SoX by running it through run_tool. read_audio and apply_effects only
 * choose the words that describe the source and the bytes to feed in; run_sox builds the command
 * and copies the output into Samples.
 */
#include "audio/samples.h"

#include <algorithm>
#include <cstring>

#include "audio/run_tool.h"
#include "runtime/base/strings.h"

namespace corvantis {
namespace {

// The final "-" means standard input or standard output, depending on where these words stand in
// the command.
std::vector<std::string> raw_stream(int rate, int channels) {
    return {"-t", "f32", "-r", cat(rate), "-c", cat(channels), "-"};
}

Samples run_sox(const std::vector<std::string>& source, std::string_view input, int rate, int channels,
                const SoxEffects& effects) {
    // -R makes noise the same on every build.
    std::vector<std::string> command{"sox", "-R", "-V1", "--no-dither"};
    // SoX goes by position: format words apply to the file named after them, the second file is
    // the output, and effects come last.
    for (const auto& words : {source, raw_stream(rate, channels), effects}) {
        command.insert(command.end(), words.begin(), words.end());
    }
    const std::string bytes = run_tool(command, input);
    Samples samples{rate, channels, std::vector<float>(bytes.size() / sizeof(float))};
    // An empty vector may have a null data pointer, which memcpy must not get even for zero bytes.
    if (!bytes.empty()) std::memcpy(samples.values.data(), bytes.data(), samples.values.size() * sizeof(float));
    return samples;
}

}  // namespace

float Samples::peak() const {
    float highest = 0;
    for (const float value : values) highest = std::max(highest, std::abs(value));
    return highest;
}

void Samples::amplify(double factor) {
    for (float& value : values) value *= static_cast<float>(factor);
}

Samples read_audio(const std::filesystem::path& file, int rate, int channels, const SoxEffects& effects) {
    return run_sox({file.string()}, {}, rate, channels, effects);
}

Samples apply_effects(const Samples& samples, const SoxEffects& effects) {
    // "-n" is SoX's null input, which lets "synth" generate sound at the given rate with nothing
    // to read.
    if (samples.values.empty()) {
        return run_sox({"-r", cat(samples.rate), "-n"}, {}, samples.rate, samples.channels, effects);
    }
    const std::string_view bytes{reinterpret_cast<const char*>(samples.values.data()),
                                 samples.values.size() * sizeof(float)};
    return run_sox(raw_stream(samples.rate, samples.channels), bytes, samples.rate, samples.channels, effects);
}

}  // namespace corvantis
