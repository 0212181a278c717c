#pragma once

#include <array>
#include <string>
#include <vector>

namespace corvantis {

inline constexpr int no_index = -1;

// Red, green, blue and opacity, each from 0 to 1.
using Rgba = std::array<float, 4>;
inline constexpr Rgba opaque_white{1, 1, 1, 1};

// How a value travels from one key to the next.
struct Curve {
    enum class Shape { linear, stepped, bezier };

    Shape shape = Shape::linear;
    std::array<float, 4> handles{};  // x1, y1, x2, y2 of a Bezier curve from (0, 0) to (1, 1)

    // The share of the way covered after that share of the time.
    float progress(float time) const;
};

template <class Value>
struct Keyframe {
    float frame = 0;
    Value value{};
    Curve curve;
};

template <class Value>
struct Timeline {
    int target = 0;                     // a bone or a slot
    std::vector<Keyframe<Value>> keys;  // never empty, by rising frame
};

struct Animation {
    using Pair = std::array<float, 2>;

    std::string name;
    double frames = 0;  // its length; 0 for a still pose

    std::vector<Timeline<float>> rotations;
    std::vector<Timeline<Pair>> translations;
    std::vector<Timeline<Pair>> scales;
    std::vector<Timeline<Pair>> shears;
    std::vector<Timeline<Rgba>> colours;
    std::vector<Timeline<int>> attachments;
    std::vector<Keyframe<std::vector<int>>> draw_orders;  // slots back to front; empty for the set-up order
};

}  // namespace corvantis
