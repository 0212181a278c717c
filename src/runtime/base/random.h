#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <utility>

#include "runtime/base/current.h"

namespace corvantis {

// Our own generator (SplitMix64), so that a seed means the same with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    std::uint64_t next();
    double real(double from, double to);  // `to` itself never comes
    int integer(int from, int to);        // both ends come

private:
    std::uint64_t state;
};

// The generator that the game draws from.
class GameRandom : public Random, public Current<GameRandom> {
public:
    // With a seed every run is the same, reseeding included; without one the clock decides.
    explicit GameRandom(std::optional<std::uint64_t> seed);

    void reseed();

private:
    std::optional<Random> seeds;
};

inline void randomize() { GameRandom::current().reseed(); }
inline double random_real(double from, double to) { return GameRandom::current().real(from, to); }
inline int random_int(int from, int to) { return GameRandom::current().integer(from, to); }

// One of the items, of which there must be at least one.
template <class Items>
auto pick(const Items& items) {
    return *std::next(std::begin(items), random_int(0, static_cast<int>(std::size(items)) - 1));
}

template <class T>
T choose(std::initializer_list<T> items) {
    return pick(items);
}

template <class Items>
void shuffle(Items& items) {
    for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last) {
        std::swap(items[last], items[random_int(0, last)]);
    }
}

}  // namespace corvantis
