// A stream's bits take turns: each flies its path, and then starts again from the spout.

#include "pictures/repeat.h"
#include "rigs/verbs.h"

namespace corvantis::rigs {
namespace {

// A bit keeps its full alpha until age 0.55 and then fades evenly: at age 0.8 it has 0.2 / 0.45,
// or 0.44, of it.
constexpr double fading_share = 0.45;
constexpr double late_start = 1.5;  // frames

// Times are frames. In a stream that never stops, a bit may be born before the animation or land after it.
struct Flight {
    int bit = 0;
    double birth = 0;
    double life = 0;
    Dice dice;
};

void fly(Take& take, const Stream& stream, Flight flight) {
    const Rig& rig = take.rig;
    // In a loop a frame outside the animation wraps round: with a last frame of 30, frame -5 reads
    // 25. Otherwise it is held at the nearer end.
    const auto moment_at = [&](double frame) -> const Moment& {
        if (take.animation.loops) frame -= take.last_frame() * std::floor(frame / take.last_frame());
        return take.moments[std::clamp(static_cast<int>(std::lround(frame)), 0, take.last_frame())];
    };
    // The bit's parent may move as well, so a place is turned into the coordinates in which the
    // bit's position is written.
    const auto seen_by_bit = [&](const Place& place, double frame) {
        return parent_world_of(rig, moment_at(frame), flight.bit)
            .inverse()
            .apply(world_of(rig, moment_at(frame), place));
    };
    const auto within = [&](Vec2 reach) { return Vec2{flight.dice.spread(reach.x), flight.dice.spread(reach.y)}; };
    if (!is_shown(rig, moment_at(flight.birth), stream.from.part)) return;

    const double facing = world_of(rig, moment_at(flight.birth), stream.from.part).determinant() < 0 ? -1 : 1;
    const Vec2 spout = seen_by_bit(stream.from, flight.birth);
    const Vec2 start = spout + within(stream.mouth);
    // A target is read at the time of landing, so that bits meet one that moves.
    const Vec2 end = within(stream.spread) + (stream.to ? seen_by_bit(*stream.to, flight.birth + flight.life)
                                                        : start + scaled(stream.by, {facing, 1}));
    const double arc = stream.arc * (1 + flight.dice.spread(0.25));
    const double spin = stream.spin * facing * (1 + flight.dice.spread(0.4));
    const PartState& setup = rig.parts[flight.bit].setup;

    // The moment of landing is left out, for the bit's next flight is born then. A birth at 12.5
    // with a life of 20 covers frames 13 to 32, and the next flight starts at 33.
    for (int frame = std::max(0, static_cast<int>(std::ceil(flight.birth - tolerance)));
         frame <= take.last_frame() && frame < flight.birth + flight.life - tolerance; ++frame) {
        const double age = std::max(0.0, (frame - flight.birth) / flight.life);
        const double way = stream.easing(age);
        PartState& state = take.at(frame, flight.bit);
        state.shown = true;
        // The arc is highest halfway, where 4 * 0.5 * 0.5 is 1. Here y grows down, so it is
        // subtracted.
        state.position = lerp(start, end, way) - Vec2{0, 4 * arc * way * (1 - way)};
        state.turn = setup.turn * facing + spin * age;
        state.scale = scaled(setup.scale, {facing, 1}) * std::lerp(stream.size.x, stream.size.y, way);
        if (stream.fades) state.alpha *= std::min(1.0, (1 - age) / fading_share);
    }
}

void pour(Take& take, const Cue& cue) {
    // A life cut from no frames would be 0, and the rounds below would not advance.
    if (take.last_frame() == 0) return;
    const Stream& stream = take.rig.streams[cue.target];
    const double usual_life = stream.life * frame_rate;
    const int rounds = std::max(1, static_cast<int>(std::lround(take.last_frame() / usual_life)));
    // A whole number of flights has to fit: 50 frames with a usual life of 24 give 2 rounds of 25.
    const double life = cue.fills_animation ? static_cast<double>(take.last_frame()) / rounds : usual_life;
    const bool is_under_way = cue.fills_animation && (take.animation.loops || take.animation.follows != none);
    const bool runs_on = cue.fills_animation && !take.animation.parks;
    const int last_landing = take.last_frame() - (take.animation.parks ? parked_frames : 0);
    // A stream that must stop releases only bits that can still land in time, ahead of any parked
    // frames.
    const double last_birth = runs_on ? cue.last : std::min<double>(cue.last, last_landing - life);

    for (std::size_t index = 0; index < stream.bits.size(); ++index) {
        // A little late, so that the first two frames after the set-up pose have nothing in the air.
        const double share = static_cast<double>(index) / static_cast<double>(stream.bits.size());
        const double delay = life * std::fmod(share + late_start / usual_life, 1);
        for (int round = is_under_way ? -1 : 0;; ++round) {
            const double birth = cue.first + delay + round * life;
            if (birth > last_birth) break;
            // The flight that runs out of an animation is the one that runs into the next.
            const int variant = cue.fills_animation ? (round + 1) % rounds : round + 1;
            const int bit = stream.bits[index];
            fly(take, stream, {bit, birth, life, Dice(static_cast<std::uint64_t>(bit) * 1009 + variant)});
        }
    }
}

}  // namespace

Verbs stream_verbs() { return {{"pour", {.play = pour, .takes = Takes::stream, .stage = Stage::stream}}}; }

}  // namespace corvantis::rigs
