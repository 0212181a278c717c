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

bool fits(const Samples& samples, KeyFrame key, int next, const KeyLimits& limits) {
    const Sample& from = *samples[key.frame];
    const Sample& to = *samples[next];
    for (int frame = key.frame + 1; frame < next; ++frame) {
        const double time = static_cast<double>(frame - key.frame) / (next - key.frame);
        const double way = key.eases ? time * time * (3 - 2 * time) : time;
        Sample between;
        for (std::size_t index = 0; index < between.size(); ++index)
            between[index] = std::lerp(from[index], to[index], way);
        if (difference(between, *samples[frame]) > limits.error) return false;
    }
    return difference(from, to) <= limits.step;
}

// The next frame at which the value turns back, starts or stops moving, or after which it cannot be seen. A part
// that waits for its turn is keyed at the moment it sets off, so that it stands quite still until then: the screen
// around a still part need not be drawn again.
int end_of_swing(const Samples& samples, int first) {
    const auto holds = [&](int frame) { return *samples[frame] == *samples[frame + 1]; };
    const auto turns_back = [&](int frame) {
        double onward = 0;
        for (std::size_t index = 0; index < Sample{}.size(); ++index) {
            const double now = (*samples[frame])[index];
            onward += (now - (*samples[frame - 1])[index]) * ((*samples[frame + 1])[index] - now);
        }
        return onward < 0 || holds(frame - 1) != holds(frame);
    };
    int last = first;
    while (last + 1 < std::ssize(samples) && samples[last + 1] && (last == first || !turns_back(last))) ++last;
    return last;
}

// Most of a scene is plants swaying, and one eased key does for each swing.
void add_swing(const Samples& samples, int first, int last, const KeyLimits& limits, std::vector<KeyFrame>& keys) {
    if (!fits(samples, {first}, last, limits) && fits(samples, {first, true}, last, limits)) {
        keys.push_back({first, true});
        return;
    }
    for (int frame = first; frame < last;) {
        keys.push_back({frame++});
        while (frame < last && fits(samples, keys.back(), frame + 1, limits)) ++frame;
    }
}

}  // namespace

std::vector<KeyFrame> key_frames(const Samples& samples, const Sample& resting, const KeyLimits& limits) {
    const auto stays_at = [&](const Sample& value) {
        return std::ranges::all_of(
            samples, [&](const auto& sample) { return !sample || difference(*sample, value) < limits.error / 8; });
    };
    if (stays_at(resting)) return {};

    std::vector<KeyFrame> keys;
    for (int frame = 0; frame < std::ssize(samples);) {
        const int last = samples[frame] ? end_of_swing(samples, frame) : frame;
        if (last > frame) add_swing(samples, frame, last, limits, keys);
        if (last == frame && samples[frame]) keys.push_back({frame});
        frame = std::max(last, frame + 1);
    }
    if (stays_at(*samples[keys.front().frame])) keys = {{keys.front().frame}};
    return keys;
}

}  // namespace corvantis::rigs
