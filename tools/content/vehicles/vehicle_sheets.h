#pragma once

#include "pictures/artwork.h"
#include "pictures/canvas.h"

namespace corvantis {

// The vehicles side by side.
Canvas fleet_sheet(const Artwork& artwork, const std::vector<std::string>& keys);

// A row for each vehicle: the drawing with its limits and tank cap, its slots on its contour, and its pieces.
Canvas puzzle_sheet(const Artwork& artwork, const std::vector<std::string>& keys);

}  // namespace corvantis
