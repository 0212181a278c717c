#pragma once

#include <array>
#include <optional>
#include <vector>

namespace corvantis::rigs {

// A timeline's value at each frame; none where nothing of it can be seen.
using Sample = std::array<double, 4>;
using Samples = std::vector<std::optional<Sample>>;

struct KeyLimits {
    double error = 0;   // that the way between two keys may make
    double step = 1e9;  // from one key to the next
};

struct KeyFrame {
    int frame = 0;
    bool eases = false;  // in and out on its way to the next key, instead of going straight
};

// The few frames that need a key; none if the samples never leave `resting`.
std::vector<KeyFrame> key_frames(const Samples& samples, const Sample& resting, const KeyLimits& limits);

}  // namespace corvantis::rigs
