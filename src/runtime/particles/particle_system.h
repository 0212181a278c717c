#pragma once

#include <cstddef>
#include <vector>

#include "runtime/base/geometry.h"
#include "runtime/base/random.h"
#include "runtime/graphics/sprite.h"

namespace corvantis {

// A quantity of a particle. It starts between `least` and `most` and grows by `change` each frame; the wobble swings
// it that far to either side without adding up.
struct ParticleRange {
    double least = 0;
    double most = 0;
    double change = 0;
    double wobble = 0;
};

struct ParticleKind {
    Sprite sprite;  // each particle shows one of its frames at random
    ParticleRange scale{1, 1};
    ParticleRange speed;  // never falls below 0
    ParticleRange direction;
    int shortest_life = 1;  // frames
    int longest_life = 1;
};

// Short-lived drops that are drawn together at one depth. Made by Particles::create_system().
class ParticleSystem {
public:
    ParticleSystem(double depth, std::uint64_t seed) : own_depth(depth), random(seed) {}

    // Lets that many particles go from random points of the line.
    void burst(const ParticleKind& kind, Vec2 from, Vec2 to, int count);

    double depth() const { return own_depth; }
    std::size_t size() const { return drops.size(); }
    void step();
    void draw() const;

private:
    struct Quantity {
        double value = 0;
        double change = 0;
        double wobble = 0;
    };
    struct Drop {
        Sprite sprite;
        int frame = 0;
        Vec2 position;
        Quantity scale;
        Quantity speed;
        Quantity direction;
        int life = 0;
        double phase = 0;  // of the wobble

        double now(const Quantity& quantity) const { return quantity.value + quantity.wobble * std::sin(phase); }
    };

    double own_depth;
    Random random;
    std::vector<Drop> drops;
};

}  // namespace corvantis
