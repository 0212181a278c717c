#pragma once

#include <array>
#include <span>
#include <string_view>

#include "minigames/common/stage_loads.h"
#include "runtime/base/geometry.h"

// How the crane takes hold of each load, and where it sets it down.
namespace corvantis {

// The loads that the developers can choose from.
std::span<const std::string_view> cargo_catalogue();

// Where the two ropes take hold of a load, from its centre.
struct Slings {
    Vec2 left;
    Vec2 right;
};
Slings get_gruz_koef(std::string_view cargo);

// How a load that stays in sight rides on the vehicle, against how it hangs from the hook.
struct OnBoard {
    double scale;
    double turn = 0;  // degrees
};
OnBoard on_board(std::string_view cargo);

// Where each item is set down on a vehicle that stands at `position`.
using DropPoints = std::array<Vec2, cargo_count>;
DropPoints gruz_point(std::string_view vehicle, Vec2 position);

}  // namespace corvantis
