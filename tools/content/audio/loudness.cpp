/*
 * Measures loudness with libebur128 and scales samples to a wanted level. Mastering alternates
 * that scaling with a limiter, since each undoes some of the other's work, and stops as soon as
 * the peaks fit.
 */
#include "audio/loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace corvantis {
namespace {

constexpr double meter_block_seconds = 0.4;
constexpr float peak_ceiling = 0.63F;  // Vorbis overshoots by up to three decibels, most on a voice
constexpr double limiter_attack_seconds = 0.01;
constexpr double limiter_release_seconds = 0.08;
constexpr int limiter_rounds = 3;  // limiting takes loudness away, and making that up raises the peaks again

// Channels share one gain per frame, so the balance between them stays. The samples must not be
// empty; master() ensures this, as normalise() throws on silence first.
void limit(Samples& samples) {
    const auto channels = static_cast<size_t>(samples.channels);
    std::vector<float> gains(samples.frames(), 1);
    for (size_t i = 0; i < samples.values.size(); ++i) {
        float& gain = gains[i / channels];
        // A sample of 0.9 asks for a gain of 0.7; one of 0.3 leaves it at 1.
        gain = std::min(gain, peak_ceiling / std::max(peak_ceiling, std::abs(samples.values[i])));
    }
    const auto attack = static_cast<float>(1 / (limiter_attack_seconds * samples.rate));
    const auto release = static_cast<float>(1 / (limiter_release_seconds * samples.rate));
    // Going backwards lowers the gain ahead of a peak, and going forwards lets it recover slowly
    // afterwards. Both passes only lower gains, so the ceiling holds.
    for (size_t i = gains.size() - 1; i > 0; --i) gains[i - 1] = std::min(gains[i - 1], gains[i] + attack);
    for (size_t i = 1; i < gains.size(); ++i) gains[i] = std::min(gains[i], gains[i - 1] + release);
    for (size_t i = 0; i < samples.values.size(); ++i) samples.values[i] *= gains[i / channels];
}

}  // namespace

double loudness(const Samples& samples) {
    const auto destroy = [](ebur128_state* state) { ebur128_destroy(&state); };
    const std::unique_ptr<ebur128_state, decltype(destroy)> meter{
        ebur128_init(static_cast<unsigned>(samples.channels), static_cast<unsigned>(samples.rate), EBUR128_MODE_I)};
    if (!meter) throw std::runtime_error("cannot measure loudness at this sample rate");

    ebur128_add_frames_float(meter.get(), samples.values.data(), samples.frames());
    const auto block = static_cast<size_t>(meter_block_seconds * samples.rate) + 4;  // the meter rounds its block up
    // Without one full block the meter has nothing to measure. At 48000 Hz that takes 19204
    // frames.
    if (samples.frames() < block) {
        const std::vector<float> silence(block * static_cast<size_t>(samples.channels));
        ebur128_add_frames_float(meter.get(), silence.data(), block - samples.frames());
    }
    double lufs = 0;
    ebur128_loudness_global(meter.get(), &lufs);
    return lufs;
}

void normalise(Samples& samples, double lufs) {
    const double measured = loudness(samples);
    // Minus infinity would ask for an infinite gain.
    if (!std::isfinite(measured)) throw std::runtime_error("the result is silent");
    samples.amplify(from_decibels(lufs - measured));
}

void master(Samples& samples, double lufs) {
    for (int round = 0; round < limiter_rounds; ++round) {
        normalise(samples, lufs);
        if (samples.peak() <= peak_ceiling) return;
        // After the last round nothing is made up, so the peaks fit but the result may be a little
        // too quiet.
        limit(samples);
    }
}

}  // namespace corvantis
