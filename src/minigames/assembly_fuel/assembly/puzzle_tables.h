#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "runtime/base/geometry.h"

namespace corvantis {

// Where one part of a vehicle belongs.
struct PartRow {
    int index = 0;  // a piece fits every slot of its index
    int dx = 0;     // from the contour anchor
    int dy = 0;
    int depth = 0;

    Vec2 offset() const { return {static_cast<double>(dx), static_cast<double>(dy)}; }

    friend constexpr bool operator==(const PartRow&, const PartRow&) = default;
};

// The rows run from the last part to the first: slot and part k have row n - 1 - k, n being the number of parts; a
// table may hold a row beyond those. None for an unknown key.
std::span<const PartRow> get_puzzle_pack(std::string_view key);

// 0 for an unknown key.
int get_parts_num(std::string_view key);

// On these vehicles a big and a small wheel share one picture, so that either piece fits either wheel's slot.
bool is_wheel_vehicle(std::string_view key);
inline constexpr int wheel_index = 4;

// How a vehicle is nudged on the lift.
struct PuzzleFit {
    Vec2 shift;
    Vec2 contour_shift;  // further, without the skeleton
    double scale = 1;    // of the contour and of the part of index 0
};
PuzzleFit get_puzzle_fit(std::string_view key);

// The part number that the first-run demonstration places in that house.
std::optional<int> get_tutor_puzzle(int house);

}  // namespace corvantis
