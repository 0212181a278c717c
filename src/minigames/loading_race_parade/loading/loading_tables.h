#pragma once

#include <array>
#include <span>
#include <string_view>

#include "runtime/base/geometry.h"

// What is loaded on each stage, onto which vehicle, and where.
namespace corvantis {

inline constexpr int cargo_count = 2;

// How a load shows once it is on board.
enum class Stowage {
    stock_item,  // in the vehicle's "stock_item_" slots
    is_cargo,    // in its "cargo_" slots
    anim_gruz,   // not at all: it is emptied into the vehicle
};

struct LoadingVehicle {
    std::string_view key;
    Stowage stowage = Stowage::stock_item;
};

struct Cargo {
    std::string_view name;
    bool animated = false;  // it stays on the hook's layer until it is tipped out
};

// The vehicle that is loaded on the current stage, which is not always the stage's own.
LoadingVehicle get_ts_load();

// The current stage's item 0 or 1.
Cargo scr_gruz_selector(int item);

// The loads that the developers can choose from.
std::span<const std::string_view> cargo_catalogue();

// Where the two ropes take hold of a load, from its centre.
struct Slings {
    Vec2 left;
    Vec2 right;
};
Slings get_gruz_koef(std::string_view cargo);

// Where each item is set down on a vehicle that stands at `position`.
using DropPoints = std::array<Vec2, cargo_count>;
DropPoints gruz_point(std::string_view vehicle, Vec2 position);

}  // namespace corvantis
