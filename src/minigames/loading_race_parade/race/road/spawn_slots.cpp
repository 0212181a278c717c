/*
 * Keeps the slots in road order as optional x values and searches them by index for free runs.
 */
#include "minigames/loading_race_parade/race/road/spawn_slots.h"

#include <algorithm>
#include <utility>

namespace corvantis {

bool SpawnSlots::all_free(int from, int count) const {
    for (int index = from; index < from + count; ++index) {
        if (!is_free(index)) return false;
    }
    return true;
}

void SpawnSlots::add_blocked() {
    // A run of blocked stretches shrinks to one empty slot, which is enough to stop a group from
    // spanning it.
    if (line_spawn_zone.empty() || line_spawn_zone.back()) line_spawn_zone.emplace_back(dead_zone);
}

// Throws if the index is outside the row or the slot is not free.
double SpawnSlots::take(int index) { return std::exchange(line_spawn_zone.at(index), dead_zone).value(); }

void SpawnSlots::block(int index) { line_spawn_zone[std::clamp(index, 0, size() - 1)] = dead_zone; }

int SpawnSlots::window_for(int start, int count) const {
    constexpr int tries = 20;

    // With start 10, count 4 and only slot 11 blocked, back stops at 2, so the search begins at 8
    // and returns 12.
    int back = count;
    while (back > 0 && is_free(start + back - 1)) --back;

    const int base = std::max(start - back, 0);
    for (int from = base; from < base + tries; ++from) {
        if (all_free(from, count)) return from;
    }
    // After 20 failed tries the result may not be free.
    return start;
}

}  // namespace corvantis
