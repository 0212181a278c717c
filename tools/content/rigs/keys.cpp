#include "rigs/keys.h"

#include <algorithm>
#include <cmath>

namespace corvantis::rigs {
namespace {

double difference(const Sample& a, const Sample& b) {
    double most = 0;
    for (std::size_t index = 0; index < a.size(); ++index) most = std::max(most, std::abs(a[index] - b[index]));
    return most;
}

bool line_fits(const Samples& samples, int first, int last, const KeyLimits& limits) {
    const Sample& from = *samples[first];
    const Sample& to = *samples[last];
    for (int frame = first + 1; frame < last; ++frame) {
        Sample on_line;
        for (std::size_t index = 0; index < on_line.size(); ++index) {
            on_line[index] = std::lerp(from[index], to[index], static_cast<double>(frame - first) / (last - first));
        }
        if (difference(on_line, *samples[frame]) > limits.error) return false;
    }
    return difference(from, to) <= limits.step;
}

}  // namespace

std::vector<int> key_frames(const Samples& samples, const Sample& resting, const KeyLimits& limits) {
    const auto stays_at = [&](const Sample& value) {
        return std::ranges::all_of(samples, [&](const auto& sample) { return !sample || difference(*sample, value) < limits.error / 8; });
    };
    if (stays_at(resting)) return {};

    std::vector<int> keys;
    const int count = static_cast<int>(samples.size());
    for (int frame = 0; frame < count;) {
        if (samples[frame]) keys.push_back(frame);
        int reach = frame + 1;
        while (samples[frame] && reach + 1 < count && samples[reach] && samples[reach + 1] &&
               line_fits(samples, frame, reach + 1, limits)) {
            ++reach;
        }
        frame = reach;
    }
    if (stays_at(*samples[keys.front()])) keys.resize(1);
    return keys;
}

}  // namespace corvantis::rigs
