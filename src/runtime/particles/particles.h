#pragma once

#include <memory>
#include <vector>

#include "runtime/base/colour.h"
#include "runtime/base/current.h"
#include "runtime/particles/particle_system.h"

namespace corvantis {

// The particle systems and star bursts of the running room. They have a generator of their own, so that a splash
// more or less never changes what the game deals next.
class Particles : public Current<Particles> {
public:
    static constexpr Colour star_yellow = rgb_to_bgr(0xFFD91F);

    // The system lives as long as the caller holds it.
    std::shared_ptr<ParticleSystem> create_system(double depth);

    // A star that pops up in front of everything, spins and fades.
    void star_burst(Vec2 position, Colour colour = star_yellow);
    std::size_t star_count() const { return stars.size(); }

    void step();

    // By falling depth, for the room to draw among its instances; the stars come after them all.
    std::vector<std::shared_ptr<const ParticleSystem>> systems() const;
    void draw_stars() const;

    // At a room change. A room that is parked keeps what park() returns until it is restored.
    using Parked = std::vector<std::weak_ptr<ParticleSystem>>;
    void clear();
    Parked park();
    void restore(Parked parked);

private:
    struct Star {
        Vec2 position;
        Colour colour = star_yellow;
        double angle = 0;
        int age = 0;
    };

    Random random{1};
    std::vector<std::weak_ptr<ParticleSystem>> live;
    std::vector<Star> stars;
};

inline Particles& particles() { return Particles::current(); }

}  // namespace corvantis
