#pragma once

#include <cmath>
#include <numbers>

namespace corvantis {

inline constexpr int frame_rate = 30;

// The number of frames in that many seconds.
constexpr int seconds(double count) { return static_cast<int>(count * frame_rate + 0.5); }

// Fractions that were added up frame by frame compare with this tolerance.
inline constexpr double tolerance = 0.00001;
constexpr bool nearly(double a, double b) { return a - b <= tolerance && b - a <= tolerance; }
constexpr bool reached(double value, double limit) { return value >= limit - tolerance; }

constexpr int sign(double value) { return (value > 0) - (value < 0); }
constexpr double radians(double degrees) { return degrees * std::numbers::pi / 180; }
constexpr double degrees(double radians) { return radians * 180 / std::numbers::pi; }

}  // namespace corvantis
