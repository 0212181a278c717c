/*
 * Steps the particle systems that others own and runs the short-lived stars itself. The list of
 * systems holds weak references, so a system leaves it once its last owner lets go. step() must
 * run once a frame for both kinds; systems() then hands out the living ones in drawing order,
 * while stars are drawn by draw_stars().
 */
#include "runtime/particles/particles.h"

#include <algorithm>
#include <utility>

#include "runtime/graphics/draw.h"

namespace corvantis {
namespace {

constexpr int star_life = 24;
constexpr int star_pop_frames = 4;
constexpr double star_radius = 30;
constexpr double star_spin = 5;
constexpr double star_rise = 1.2;

// Five points, paling to white in the middle.
void draw_star(Vec2 centre, double radius, double angle, Colour colour, double alpha) {
    // Corners alternate between the full and half radius. The loop runs to 10 inclusive, as the
    // corner at 360 degrees repeats the first and closes the outline.
    constexpr int corners = 10;
    std::vector<StripPoint> strip;
    for (int i = 0; i <= corners; ++i) {
        const double reach = i % 2 == 0 ? radius : radius / 2;
        strip.push_back({centre + polar(reach, angle + i * 360.0 / corners), colour, alpha});
        strip.push_back({centre, colours::white, alpha});
    }
    draw_triangle_strip(strip);
}

}  // namespace

std::shared_ptr<ParticleSystem> Particles::create_system(double depth) {
    // Each system gets a seed of its own, so a burst in one does not shift the random values of
    // another.
    auto system = std::make_shared<ParticleSystem>(depth, random.next());
    live.push_back(system);
    return system;
}

void Particles::star_burst(Vec2 position, Colour colour) { stars.push_back({position, colour, random.real(0, 360)}); }

void Particles::step() {
    // Has to come before the loop, which uses the result of lock() unchecked.
    std::erase_if(live, [](const auto& system) { return system.expired(); });
    for (const auto& system : live) system.lock()->step();

    for (Star& star : stars) {
        ++star.age;
        star.angle += star_spin;
        star.position.y -= star_rise;
    }
    // Stars go at age 24, before they can be drawn, so the remaining share in draw_stars() stays
    // above 0.
    std::erase_if(stars, [](const Star& star) { return star.age >= star_life; });
}

std::vector<std::shared_ptr<const ParticleSystem>> Particles::systems() const {
    std::vector<std::shared_ptr<const ParticleSystem>> held;
    for (const auto& system : live) {
        if (!system.expired()) held.push_back(system.lock());
    }
    // Greatest depth first; systems of equal depth keep the order in which they were created.
    std::ranges::stable_sort(held, std::greater{}, &ParticleSystem::depth);
    return held;
}

void Particles::draw_stars() const {
    for (const Star& star : stars) {
        const double age = star.age;
        const double left = 1 - age / star_life;
        // Grows over the first frames, then shrinks with the root: at age 2 the size is 2 / 4 =
        // 0.5; at age 18 a quarter is left, giving size 0.5 and opacity 0.75.
        const double size = std::min(age / star_pop_frames, std::sqrt(left));
        draw_star(star.position, star_radius * size, star.angle, star.colour, std::min(left * 3, 1.0));
    }
}

void Particles::clear() {
    live.clear();
    stars.clear();
}

Particles::Parked Particles::park() {
    stars.clear();
    // Leaves an empty list behind, so parked systems stand still until restore() puts them back in
    // place of the list it finds.
    return std::exchange(live, {});
}

void Particles::restore(Parked parked) { live = std::move(parked); }

}  // namespace corvantis
