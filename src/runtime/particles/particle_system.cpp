/*
 * Creates, moves and draws a system's drops. burst() rolls each drop's starting values from its
 * kind, step() ages and moves the drops, and draw() shows them where the last step left them. The
 * wobble is added by now() at each use and never stored, so it cannot drift.
 */
#include "runtime/particles/particle_system.h"

#include "runtime/graphics/draw.h"

namespace corvantis {
namespace {

constexpr double full_swing = radians(360);
constexpr double wobble_frames = 16;

}  // namespace

void ParticleSystem::burst(const ParticleKind& kind, Vec2 from, Vec2 to, int count) {
    const auto start = [this](const ParticleRange& range) {
        return Quantity{random.real(range.least, range.most), range.change, range.wobble};
    };
    for (int i = 0; i < count; ++i) {
        // The members are rolled in the order written, so moving one changes what a given seed
        // produces.
        drops.push_back({
            .sprite = kind.sprite,
            .frame = random.integer(0, std::max(kind.sprite.frame_count() - 1, 0)),
            .position = lerp(from, to, random.real(0, 1)),
            .scale = start(kind.scale),
            .speed = start(kind.speed),
            .direction = start(kind.direction),
            .life = random.integer(kind.shortest_life, kind.longest_life),
            .phase = random.real(0, full_swing),
        });
    }
}

void ParticleSystem::step() {
    // Clearing before the countdown lets a drop with life 1 move once more and remain drawable at
    // 0 until the next step.
    std::erase_if(drops, [](const Drop& drop) { return drop.life <= 0; });
    for (Drop& drop : drops) {
        --drop.life;
        drop.phase += full_swing / wobble_frames;
        drop.scale.value += drop.scale.change;
        drop.direction.value += drop.direction.change;
        drop.speed.value = std::max(drop.speed.value + drop.speed.change, 0.0);
        drop.position += polar(drop.now(drop.speed), drop.now(drop.direction));
    }
}

void ParticleSystem::draw() const {
    for (const Drop& drop : drops) {
        // A wobble may carry the scale below 0: 0.2 with a swing of -0.5 gives -0.3, drawn as 0.3
        // and not mirrored.
        const double scale = std::abs(drop.now(drop.scale));
        draw_sprite(drop.sprite, drop.frame, Placement{drop.position, {scale, scale}});
    }
}

}  // namespace corvantis
