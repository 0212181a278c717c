#include "minigames/loading_race_parade/race/road_generator/noise.h"

#include <cmath>
#include <cstdint>

namespace corvantis {

double noise(int x, int seed) {
    auto n = static_cast<std::uint32_t>(x) * (1 + static_cast<std::uint32_t>(seed));
    n ^= n << 13;
    const std::uint32_t hash = (n * (n * n * 15731 + 789221) + 1376312589) & 0x7FFFFFFF;
    return 1 - hash / 1073741824.0;
}

double nx_noise(double x, double cell, double vmax, double vmin, int seed) {
    // The cell and the fraction are both taken toward zero: left of 0 the fraction is negative, and the curve reaches
    // back beyond the cell's lattice point.
    const auto lattice_point = static_cast<int>(std::trunc(x / cell));
    const double value =
        std::lerp(noise(lattice_point, seed), noise(lattice_point + 1, seed), qcurve(std::fmod(x, cell) / cell));
    return std::lerp(vmin, vmax, (value + 1) / 2);
}

}  // namespace corvantis
