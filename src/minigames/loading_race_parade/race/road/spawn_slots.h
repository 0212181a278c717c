#pragma once

#include <optional>
#include <vector>

namespace corvantis {

// The places along the road at which an item may stand.
struct SpawnSlots {
    static constexpr double first_offset = -670;  // from the middle of a piece
    static constexpr double spacing = 100;
    static constexpr int per_piece = 14;
    static constexpr std::nullopt_t dead_zone = std::nullopt;  // a blocked stretch, or a slot that is taken

    int size() const { return static_cast<int>(line_spawn_zone.size()); }
    bool is_free(int index) const { return index < size() && line_spawn_zone[index]; }
    bool all_free(int from, int count) const;

    void add(double x) { line_spawn_zone.emplace_back(x); }
    void add_blocked();

    // The x of a free slot, which is then taken.
    double take(int index);
    // An index beyond either end stands for that end.
    void block(int index);

    // Where a group that should begin at `start` finds room side by side.
    int window_for(int start, int count) const;

    std::vector<std::optional<double>> line_spawn_zone;
    std::vector<int> start_point_to_spawn_coin;  // the index at which each coin group begins
};

}  // namespace corvantis
