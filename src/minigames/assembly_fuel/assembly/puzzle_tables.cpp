#include "minigames/assembly_fuel/assembly/puzzle_tables.h"

#include <algorithm>
#include <array>

namespace corvantis {
namespace {

constexpr std::size_t most_parts = 6;

struct PuzzlePack {
    std::string_view key;
    std::size_t parts = 0;
    PartRow rows[most_parts];
};

// Printed from the drawings; docs/vehicles.md says how.
constexpr PuzzlePack puzzle_packs[] = {
#include "minigames/assembly_fuel/assembly/puzzle_rows.inc"
};

constexpr std::string_view wheel_vehicles[] = {
    "g19_strawberry_mustache", "g6_sowing_unit",      "g4_seedbed_preparation",
    "g3_reversible_plows",     "g16_stacker_tractor", "g23_combine_cob",
    "g10_combine_harvester",   "g17_tractor_cart",    "g107_tractor_mower",
};

constexpr std::array tutor_parts{2, 0, 0, 0, 0};  // by house

}  // namespace

std::span<const PartRow> get_puzzle_pack(std::string_view key) {
    const auto* pack = std::ranges::find(puzzle_packs, key, &PuzzlePack::key);
    if (pack == std::end(puzzle_packs)) return {};
    return {pack->rows, pack->parts};
}

int get_parts_num(std::string_view key) { return static_cast<int>(get_puzzle_pack(key).size()); }

bool is_wheel_vehicle(std::string_view key) { return std::ranges::count(wheel_vehicles, key) > 0; }

PuzzleFit get_puzzle_fit(std::string_view key) {
    if (key == "g4_seedbed_preparation") return {.contour_shift{30, 0}, .scale = 0.9};
    if (key == "g29_mechanical_brush_cutter") return {.shift{0, 30}};
    if (key == "g107_tractor_mower") return {.shift{30, 0}};
    if (key == "g27_pickup") return {.shift{0, 50}};
    if (key == "g5_truck") return {.shift{0, 45}};
    return {};
}

std::optional<int> get_tutor_puzzle(int house) {
    if (house < 0 || house >= std::ssize(tutor_parts)) return {};
    return tutor_parts[house];
}

}  // namespace corvantis
