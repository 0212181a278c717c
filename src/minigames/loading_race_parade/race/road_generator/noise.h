#pragma once

namespace corvantis {

// In (-1, 1], and always the same for the same x and seed.
double noise(int x, int seed);

// Rises from 0 to 1, flat at both ends.
constexpr double qcurve(double t) { return t * t * t * (t * (6 * t - 15) + 10); }

// Smooth noise between vmin and vmax, with a lattice point every `cell` units.
double nx_noise(double x, double cell, double vmax, double vmin, int seed);

}  // namespace corvantis
