/*
 * Draws numbers by stepping a 64-bit state and mixing its bits, and reseeds the game's generator
 * from a second one or from the clock.
 */
#include "runtime/base/random.h"

#include <chrono>

namespace corvantis {

std::uint64_t Random::next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

// The top 53 bits, as many as a double holds exactly, become a fraction from 0 to just below 1.
double Random::real(double from, double to) { return from + (to - from) * static_cast<double>(next() >> 11) * 0x1p-53; }

int Random::integer(int from, int to) {
    if (to < from) std::swap(from, to);
    // Counted in 64 bits, since the full int range has more values than an int can hold.
    const auto count = static_cast<std::uint64_t>(std::int64_t{to} - from + 1);
    return static_cast<int>(from + static_cast<std::int64_t>(next() % count));
}

GameRandom::GameRandom(std::optional<std::uint64_t> seed) : Random(0), seeds(seed) { reseed(); }

void GameRandom::reseed() {
    const auto now = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    Random::operator=(Random{seeds ? seeds->next() : now});
}

}  // namespace corvantis
