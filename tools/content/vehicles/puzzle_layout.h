#pragma once

#include "vehicles/vehicle_drawing.h"

namespace corvantis {

// How a vehicle's pictures must be cut for the puzzle to put them exactly where the skeleton will stand.
struct PuzzleLayout {
    Vec2 anchor;       // the contour's middle, from the root
    Rect contour;      // the box of the drawing that the contour picture covers
    double scale = 1;  // at which the puzzle draws the contour and the piece of index 0
};

PuzzleLayout puzzle_layout(const VehicleDrawing& vehicle);

// The vehicle's line in the game's puzzle_rows.inc.
std::string puzzle_rows(const VehicleDrawing& vehicle);

}  // namespace corvantis
