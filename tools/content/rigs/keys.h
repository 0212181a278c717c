#pragma once

#include <array>
#include <optional>
#include <vector>

namespace corvantis::rigs {

// A timeline's value at each frame; none where nothing of it can be seen.
using Sample = std::array<double, 4>;
using Samples = std::vector<std::optional<Sample>>;

struct KeyLimits {
    double error = 0;      // that straight lines between the keys may make
    double step = 1e9;     // from one key to the next
};

// The few frames that need a key; none if the samples never leave `resting`.
std::vector<int> key_frames(const Samples& samples, const Sample& resting, const KeyLimits& limits);

}  // namespace corvantis::rigs
