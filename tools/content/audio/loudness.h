#pragma once

#include "audio/samples.h"

namespace corvantis {

// In LUFS. The voice always leads.
inline constexpr double speech_loudness = -16;
inline constexpr double effect_loudness = -20;
inline constexpr double loop_loudness = -22;  // a loop goes on for as long as the child likes, under the hints
inline constexpr double music_loudness = -26;

// Integrated loudness in LUFS; minus infinity for silence. A click is measured over the meter's shortest stretch, 0.4
// s.
double loudness(const Samples& samples);

// Brings the samples to this loudness, whatever that does to their peaks. Throws when they are silent.
void normalise(Samples& samples, double lufs);

// As normalise(), and turns the peaks down smoothly so that they do not clip once encoded.
void master(Samples& samples, double lufs);

}  // namespace corvantis
