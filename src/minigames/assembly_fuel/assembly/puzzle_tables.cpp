/*
 * Answers questions about a vehicle by its key, from tables that are fixed at compile time. Row
 * and part lookups scan the same pack list, so an unknown key gives an empty span from one and 0
 * from the other. The span points into static storage and stays valid after the call.
 */
#include "minigames/assembly_fuel/assembly/puzzle_tables.h"

#include <algorithm>
#include <array>
#include <utility>

namespace corvantis {
namespace {

// Must cover a pack's parts plus its unread row. A write past the end fails the build, since the
// packs are evaluated at compile time.
constexpr std::size_t most_rows = 6;

struct PuzzlePack {
    std::string_view key;
    std::size_t parts = 0;
    PartRow rows[most_rows];
    std::size_t row_count = 0;  // the parts' rows and any that follow them
};

// The reversible plough's table ends in a row for an index-0 part that it never got. No slot or piece reads it.
constexpr std::pair<std::string_view, PartRow> unread_rows[] = {{"g3_reversible_plows", {0, -178, -37, -133}}};

template <std::size_t N>
constexpr std::array<PuzzlePack, N> with_unread_rows(std::array<PuzzlePack, N> packs) {
    for (PuzzlePack& pack : packs) {
        // Set here from `parts`, overwriting any count given in the pack's initialiser.
        pack.row_count = pack.parts;
        for (const auto& [key, row] : unread_rows) {
            // The extra row lands behind the parts and raises only `row_count`. With 5 parts it
            // goes to rows[5] and the span has 6 rows, while get_parts_num() still says 5.
            if (key == pack.key) pack.rows[pack.row_count++] = row;
        }
    }
    return packs;
}

// Printed from the drawings; docs/vehicles.md says how.
constexpr auto puzzle_packs = with_unread_rows(std::to_array<PuzzlePack>({
#include "minigames/assembly_fuel/assembly/puzzle_rows.inc"
}));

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
    return {pack->rows, pack->row_count};
}

int get_parts_num(std::string_view key) {
    const auto* pack = std::ranges::find(puzzle_packs, key, &PuzzlePack::key);
    return pack == std::end(puzzle_packs) ? 0 : static_cast<int>(pack->parts);
}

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
    // House 0 gives 2 and houses 1 to 4 give part 0, which is a value and not "none"; -1 or 5
    // gives none.
    if (house < 0 || house >= std::ssize(tutor_parts)) return {};
    return tutor_parts[house];
}

}  // namespace corvantis
