#pragma once

#include <array>
#include <string_view>

// What the crane puts on each stage's vehicle, and how it shows once on board. The loading room fills the vehicle;
// the race that follows shows it as it left.
namespace corvantis {

class Skeleton;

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

// A spreader comes to the crane empty.
void hide_poured_heap(Skeleton& vehicle);

// Shows load `item` where it lies on the vehicle, or the heap that it makes when it is emptied into it.
void stow_load(Skeleton& vehicle, const LoadingVehicle& loaded, std::string_view cargo, int item);

// A vehicle that the crane loaded on this stage carries both loads, and nothing else, from then on.
void show_loads_on_board(Skeleton& vehicle, std::string_view key);

}  // namespace corvantis
