/*
 * Lays out copies row by row, with chance drawn from a seeded generator. Each copy draws the same
 * number of values in the same order, even where a reach is 0; adding, dropping or moving a draw
 * changes the layouts that exist.
 */
#include "pictures/repeat.h"

namespace corvantis {

double Dice::fraction() {
    // SplitMix64, which counts on unsigned wrap-around. The top 53 bits fill a double exactly, so
    // the result stays below 1 and below() stays under its count.
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
}

std::vector<Repeat::Copy> Repeat::copies(std::size_t choices) const {
    Dice dice(seed * 7919 + static_cast<std::uint64_t>(columns));
    std::vector<Copy> all;
    for (int row = 0; row < rows; ++row) {
        // With a row_scale of 0.5 the third row has size 0.25, and its columns stand a quarter as
        // far apart; row_step is not scaled.
        const double size = std::pow(row_scale, row);
        for (int column = 0; column < columns; ++column) {
            // A scatter gives each copy a strip of its own, so that there are no clumps and no bare patches.
            const Vec2 scattered{scatter.x * (column + dice.fraction()) / columns, scatter.y * dice.fraction()};
            const Vec2 jittered{dice.spread(jitter.x), dice.spread(jitter.y)};
            all.push_back({.offset = step * (column * size) + row_step * row + scattered + jittered,
                           .ring_turn = turn * column,
                           .turn = dice.spread(jitter_turn),
                           .scale = size * (1 + dice.spread(jitter_scale)),
                           .choice = dice.below(choices)});
        }
    }
    // Lower on the picture is nearer, so it is drawn later.
    if (scatter.y > 0) std::ranges::stable_sort(all, {}, [](const Copy& copy) { return copy.offset.y; });
    return all;
}

}  // namespace corvantis
