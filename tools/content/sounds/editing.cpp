/*
 * Cuts, mixes and loops plain sample buffers, with no state between calls. Times in seconds become
 * counts through one rounding helper, so equal times at equal rates give equal lengths. Loops are
 * closed in two ways, by adding the surplus to the beginning or by cross-fading into it, and both
 * need a sound longer than the loop to have any effect beyond its length.
 */
#include "sounds/editing.h"

#include <algorithm>
#include <numbers>
#include <numeric>
#include <span>

namespace corvantis {
namespace {

size_t frames_in(const Samples& samples, double seconds) {
    return static_cast<size_t>(std::lround(seconds * samples.rate));
}

// From 0 to 1, without a corner at either end.
double ease(size_t step, size_t steps) {
    // Four steps give 0, 0.15, 0.5 and 0.85; 1 itself would come at step 4. `steps` must not be 0,
    // and the loops that call this do not run then.
    return (1 - std::cos(std::numbers::pi * static_cast<double>(step) / static_cast<double>(steps))) / 2;
}

// 1 for the same wave, 0 for unrelated noise.
double likeness(std::span<const float> a, std::span<const float> b) {
    const auto dot = [](auto x, auto y) { return std::inner_product(x.begin(), x.end(), y.begin(), 0.0); };
    const double energy = std::sqrt(dot(a, a) * dot(b, b));
    // Opposite waves count as unrelated, which keeps the level in splice_round() well above 0.
    // Silence counts as alike, so nothing is divided by 0.
    return energy > 0 ? std::max(0.0, dot(a, b) / energy) : 1;
}

}  // namespace

double Contour::at(double fraction) const {
    // There must be at least one point. With points 1, 2, 4 a fraction of 0.75 is place 1.5,
    // halfway from 2 to 4, so 3.
    const double place = std::clamp(fraction, 0.0, 1.0) * static_cast<double>(points.size() - 1);
    const auto index = static_cast<size_t>(place);
    return std::lerp(points[index], points[std::min(index + 1, points.size() - 1)], place - std::floor(place));
}

double Contour::highest() const { return std::ranges::max(points); }

Samples play_back(const Samples& source, double seconds, const Contour& speed, bool repeats) {
    const size_t frames = frames_in(source, seconds);
    const size_t size = source.values.size();
    Samples played{source.rate};
    double position = 0;
    for (size_t frame = 0; frame < frames; ++frame) {
        const auto index = static_cast<size_t>(position);
        // Each value is read between two neighbours. Without repeats the last sample has none, so
        // the result may be shorter than asked.
        if (size == 0 || (!repeats && index + 1 >= size)) break;
        played.values.push_back(std::lerp(source.values[index % size], source.values[(index + 1) % size],
                                          static_cast<float>(position - std::floor(position))));
        position += speed.at(static_cast<double>(frame) / static_cast<double>(frames));
    }
    return played;
}

void mix_in(Samples& mix, const Samples& sound, double start_seconds, double factor) {
    const size_t start = frames_in(mix, start_seconds);
    mix.values.resize(std::max(mix.values.size(), start + sound.values.size()));
    for (size_t i = 0; i < sound.values.size(); ++i) {
        mix.values[start + i] += sound.values[i] * static_cast<float>(factor);
    }
}

void fade(Samples& samples, double in_seconds, double out_seconds) {
    const size_t size = samples.values.size();
    const size_t in = std::min(size, frames_in(samples, in_seconds));
    const size_t out = std::min(size, frames_in(samples, out_seconds));
    for (size_t i = 0; i < in; ++i) samples.values[i] *= static_cast<float>(ease(i, in));
    for (size_t i = 0; i < out; ++i) samples.values[size - 1 - i] *= static_cast<float>(ease(i, out));
}

void set_length(Samples& samples, double seconds) {
    samples.values.resize(frames_in(samples, seconds) * static_cast<size_t>(samples.channels));
}

void wrap_round(Samples& samples, double seconds) {
    const size_t size = frames_in(samples, seconds) * static_cast<size_t>(samples.channels);
    // The remainder lets a long tail go round more than once: in a loop of 4, sample 9 is added to
    // sample 1. `size` is a multiple of the channels, so left stays on left.
    for (size_t i = size; i < samples.values.size(); ++i) samples.values[i % size] += samples.values[i];
    samples.values.resize(size);
}

void splice_round(Samples& samples, double seconds) {
    const size_t size = frames_in(samples, seconds);
    if (samples.values.size() > size) {
        const size_t overlap = std::min(size, samples.values.size() - size);
        const auto head = std::span{samples.values}.first(overlap);
        const auto tail = std::span{samples.values}.subspan(size, overlap);
        // Like waves add up and noises partly cancel; either way the splice must be no louder or softer than the rest.
        const double alike = likeness(head, tail);
        for (size_t i = 0; i < overlap; ++i) {
            const double in = ease(i, overlap);
            // At the first step only the tail sounds, and it is what originally followed the
            // loop's last sample, so the seam has no jump.
            const double out = 1 - in;
            // Halfway, with both at 0.5, the level is 1 for like waves and 0.71 for unrelated
            // ones, whose sum is therefore raised.
            const double level = std::sqrt(in * in + out * out + 2 * in * out * alike);
            head[i] = static_cast<float>((head[i] * in + tail[i] * out) / level);
        }
    }
    samples.values.resize(size);
}

}  // namespace corvantis
