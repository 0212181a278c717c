#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/base/geometry.h"

namespace corvantis {

struct ParadeEntry {
    std::string_view key;
    double gap;  // more room in front of it
};

// A house's vehicles in driving order; none for a house that is not on the map.
std::vector<ParadeEntry> get_parade(int house);

// How far to the left of and above its vehicle each balloon is tied.
using BalloonOffsets = std::array<Vec2, 2>;
std::optional<BalloonOffsets> get_bubble_pos(std::string_view vehicle);

}  // namespace corvantis
