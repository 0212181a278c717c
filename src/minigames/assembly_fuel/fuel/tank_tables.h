#pragma once

#include <optional>

#include "minigames/assembly_fuel/fuel/fuel_colours.h"
#include "runtime/base/geometry.h"

namespace corvantis {

// Where the tank cap lies in the room.
std::optional<Vec2> get_fuel_pos(std::string_view vehicle);

// The station takes the pistols' body colours from it; the rest is for the fuel editor.
struct Tank {
    Vec2 position{512, 288};
    Colour colour = fuel_colour::blue;
    int tap_count = 3;
};
Tank get_bak_position(std::string_view short_key);

}  // namespace corvantis
