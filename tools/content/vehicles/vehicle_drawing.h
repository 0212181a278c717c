#pragma once

#include <optional>

#include "pictures/drawing.h"
#include "runtime/base/geometry.h"

namespace corvantis {

// What every vehicle stays inside, about its root. The bottom is the ground.
inline constexpr Rect vehicle_limits{-360, -260, 340, 150};

// One part of the assembly puzzle.
struct VehiclePiece {
    int index = 0;  // shared by pieces that fit each other's slots
    int depth = 0;
    Vec2 centre;  // whole units from the root
    Rect box;     // of its pictures, about the centre
    std::string markup;
    std::string markup_in_front;  // the pieces that are drawn after it
};

// A vehicle's source, taken apart and measured. docs/vehicles.md describes the marks.
struct VehicleDrawing {
    VehicleDrawing(const Artwork& artwork, const std::string& vehicle_key);

    std::string key;
    std::vector<VehiclePiece> pieces;  // by part number
    std::string markup;                // all the pieces
    Rect loaded_box;                   // of the pieces and the loads that the skeleton starts with
    std::optional<Vec2> anchor;
    std::optional<Vec2> tank_cap;
};

// The box as the puzzle measures it: in whole units, and without what is as faint as a shadow.
Rect solid_box(const std::string& markup);

std::string vehicle_source(std::string_view key);

// The keys of the drawings in vehicles/.
std::vector<std::string> vehicle_keys(const Sources& sources);

// The whole drawing with the loads that the skeleton starts with.
std::string loaded_markup(const Artwork& artwork, const std::string& key);

}  // namespace corvantis
