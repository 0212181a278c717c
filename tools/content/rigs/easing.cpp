/*
 * Looks up easing curves by name in a table that is built on the first call. Its entries capture
 * nothing, so they convert to plain function pointers.
 */
#include "rigs/easing.h"

#include <cmath>
#include <map>
#include <numbers>

namespace corvantis {
namespace {

using std::numbers::pi;

// Speeds up evenly, runs at 1.25 and slows down as a mirror image. The first ramp ends at 0.125,
// where the straight part takes over without a jump, and t 0.5 gives 0.5.
double cruise(double t) {
    constexpr double ramp = 0.2;
    constexpr double speed = 1 / (1 - ramp);
    if (t < ramp) return speed * t * t / (2 * ramp);
    if (t > 1 - ramp) return 1 - cruise(1 - t);
    return speed * (t - ramp / 2);
}

// A fall and two smaller hops.
double bounce(double t) {
    // Dips from 1 to 1 - height midway and is back at 1 at both ends, so the pieces join.
    const auto hop = [t](double from, double to, double height) {
        const double share = (t - from) / (to - from);
        return 1 - 4 * height * share * (1 - share);
    };
    if (t < 0.55) return std::pow(t / 0.55, 2);
    return t < 0.85 ? hop(0.55, 0.85, 0.12) : hop(0.85, 1, 0.03);
}

}  // namespace

Easing easing_named(std::string_view name) {
    static const std::map<std::string_view, Easing> easings{
        {"linear", [](double t) { return t; }},
        {"smooth", [](double t) { return (1 - std::cos(pi * t)) / 2; }},
        {"in", [](double t) { return t * t; }},
        {"out", [](double t) { return t * (2 - t); }},
        {"back", [](double t) { return 1 + 2.7 * std::pow(t - 1, 3) + 1.7 * std::pow(t - 1, 2); }},
        {"elastic", [](double t) { return 1 - std::pow(1 - t, 3) * std::cos(5 * pi * t); }},
        {"bounce", bounce},
        {"cruise", cruise},
    };
    const auto found = easings.find(name);
    return found == easings.end() ? nullptr : found->second;
}

}  // namespace corvantis
