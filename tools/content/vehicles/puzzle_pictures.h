#pragma once

#include "pictures/canvas.h"
#include "vehicles/puzzle_layout.h"

namespace corvantis {

// Each shows a box of the drawing at so many pixels per unit.

// The whole vehicle as one dark shape.
Canvas contour_picture(const VehicleDrawing& vehicle, const Rect& box, double density);

// A pale, outlined ghost of the piece, less what the pieces in front of it will cover: a slot is drawn over placed
// pieces.
Canvas slot_picture(const VehiclePiece& piece, const Rect& box, double density);

// The contour, slot and part pictures, under transport/KEY/.
void write_puzzle_pictures(const VehicleDrawing& vehicle, const fs::path& out);

}  // namespace corvantis
