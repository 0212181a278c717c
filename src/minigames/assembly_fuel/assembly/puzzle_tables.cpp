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

constexpr std::array tutor_parts{2, 0, 0, 0, 0};  // by house

}  // namespace

std::span<const PartRow> get_puzzle_pack(std::string_view key) {
    const auto* pack = std::ranges::find(puzzle_packs, key, &PuzzlePack::key);
    if (pack == std::end(puzzle_packs)) return {};
    return {pack->rows, pack->parts};
}

int get_parts_num(std::string_view key) { return static_cast<int>(get_puzzle_pack(key).size()); }

std::optional<int> get_tutor_puzzle(int house) {
    if (house < 0 || house >= std::ssize(tutor_parts)) return {};
    return tutor_parts[house];
}

}  // namespace corvantis
