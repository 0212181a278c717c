#pragma once

#include <vector>

#include "audio/samples.h"

// Cutting and splicing. All of it is for one channel, except wrap_round().
namespace corvantis {

// Values spread evenly over a stretch of time, joined by straight lines.
struct Contour {
    std::vector<double> points;

    double at(double fraction) const;
    double highest() const;
};

// `source` played for `seconds` at a changing speed, like a tape. It stops at its end unless it `repeats`.
Samples play_back(const Samples& source, double seconds, const Contour& speed, bool repeats);

// Adds `sound` to `mix`, which grows to hold it.
void mix_in(Samples& mix, const Samples& sound, double start_seconds, double factor = 1);

void fade(Samples& samples, double in_seconds, double out_seconds);

// Cuts the samples, or lengthens them with silence.
void set_length(Samples& samples, double seconds);

// Makes a loop of sounds that die away: whatever lies past `seconds` is added to the beginning.
void wrap_round(Samples& samples, double seconds);

// Makes a loop of a steady sound: whatever lies past `seconds` is cross-faded into the beginning.
void splice_round(Samples& samples, double seconds);

}  // namespace corvantis
