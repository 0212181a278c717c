// The motions that pass. Each fits a whole number of cycles into its time, so it ends as it began: a loop has no seam,
// and a movement that runs through all animations joins up from one to the next.

#include "rigs/verbs.h"

namespace corvantis::rigs {
namespace {

using std::numbers::pi;

constexpr double blink_seconds = 0.24;
constexpr double seconds_between_blinks = 2.8;
// A double, so that a count of frames divided by it keeps its fraction.
constexpr double ramp_frames = 5;

// One moment of a repeating movement.
struct Beat {
    double wave(double rate = 1) const { return strength * std::sin(2 * pi * cycle * rate); }
    // Runs from 0 up to strength at half a cycle and back to 0, never below. With an amount of
    // 1.2, factor() therefore goes from 1 to 1.2 and back to 1.
    double swell() const { return strength * (1 - std::cos(2 * pi * cycle)) / 2; }
    double factor() const { return std::lerp(1.0, amount, swell()); }

    double amount = 0;
    // Stays 0 when the script gives one number; drift is what uses it.
    double second_amount = 0;
    double cycle = 0;  // counts up by one for each repeat
    double strength = 1;
    double share = 0;  // of the whole motion
};

// Something slow that is always there rests during an animation that is too short for it.
double whole_cycles(const Cue& cue, double wanted) {
    // A cycle of 2 s in an animation of 5 s is wanted 2.5 times and runs 3 times. In 0.8 s it is
    // wanted 0.4 times: a constant motion then gets 0 cycles and holds still at its phase, any
    // other still runs once.
    return std::max(std::round(wanted), cue.motion->is_constant ? 0.0 : 1.0);
}

// Works out the cycles once, then hands each frame of the cue to apply as a Beat. "times" wins
// over "every", and the verb's usual time serves when neither is given.
template <void (*apply)(PartState&, const Beat&), int usual_milliseconds>
void repeating(Take& take, const Cue& cue) {
    const Motion& motion = *cue.motion;
    const double cycles =
        whole_cycles(cue, motion.times.value_or(cue.seconds() / motion.every.value_or(usual_milliseconds / 1000.0)));
    // The part's own phase is added only to motions that fill the animation. A motion with a set
    // time starts where its own phase says.
    const double phase = motion.phase + (cue.fills_animation ? take.rig.parts[cue.target].phase : 0);
    for (int frame = cue.first; frame <= cue.last; ++frame) {
        const bool ramps = !cue.fills_animation && phase != 0;
        // With a phase of 0.25 a wave would begin at its full height and the part would jump. The
        // strength therefore climbs from 0 over five frames, so it is 0.4 on the third, and falls
        // again before the end.
        const double strength = ramps ? std::min(1.0, std::min(frame - cue.first, cue.last - frame) / ramp_frames) : 1;
        apply(take.at(frame, cue.target), {motion.values[0], motion.values.size() > 1 ? motion.values[1] : 0,
                                           phase + cycles * cue.share(frame), strength, cue.share(frame)});
    }
}

void sway(PartState& state, const Beat& beat) { state.turn += beat.amount * beat.wave(); }
void bend(PartState& state, const Beat& beat) { state.shear += beat.amount * beat.wave(); }
void bob(PartState& state, const Beat& beat) { state.position.y -= beat.amount * beat.wave(); }
// At half the rate, a cycle holds half a sine. Its absolute value makes one hop for each cycle and
// touches the ground at every whole one.
void hop(PartState& state, const Beat& beat) { state.position.y -= beat.amount * std::abs(beat.wave(0.5)); }
void wobble(PartState& state, const Beat& beat) { state.turn += beat.amount * beat.wave() * (1 - beat.share); }
void pulse(PartState& state, const Beat& beat) { state.scale = state.scale * beat.factor(); }
void flap(PartState& state, const Beat& beat) { state.scale.y *= beat.factor(); }
void flicker(PartState& state, const Beat& beat) { state.scale.x *= beat.factor(); }
void glow(PartState& state, const Beat& beat) { state.alpha *= beat.factor(); }
// Width gains what height loses: at an amount of 0.8 the part is 0.8 as high and 1.2 as wide in
// the middle of the cycle.
void squash(PartState& state, const Beat& beat) {
    state.scale = scaled(state.scale, {2 - beat.factor(), beat.factor()});
}

// The upward wave runs twice for each one sideways, which draws a lying figure of eight.
void drift(PartState& state, const Beat& beat) {
    state.position += {beat.amount * beat.wave(), beat.second_amount * beat.wave(2)};
}

void shake(PartState& state, const Beat& beat) { state.position += Vec2{beat.wave(), beat.wave(2) / 2} * beat.amount; }

void spin(Take& take, const Cue& cue) {
    const double speed = cue.motion->values[0];
    const double sides = cue.motion->sides;
    const double angle = 360 * sign(speed) * whole_cycles(cue, std::abs(speed) * cue.seconds() * sides) / sides;
    // This runs past the end of the cue to the end of the take, so that the frames after the
    // motion are turned as well.
    for (int frame = cue.first; frame <= take.last_frame(); ++frame)
        take.at(frame, cue.target).turn += angle * cue.eased(frame);
}

void blink(Take& take, const Cue& cue) {
    const int length = seconds(blink_seconds);
    const auto close_at = [&](int first) {
        // The frames are held inside the take, while the sine still counts from the unclamped
        // start, so a blink cut off at an edge keeps its shape. At its middle 0.08 of the height
        // is left.
        for (int frame = std::max(first, 0); frame <= std::min(first + length, take.last_frame()); ++frame) {
            take.at(frame, cue.target).scale.y *= 1 - 0.92 * std::sin(pi * (frame - first) / length);
        }
    };
    if (!cue.fills_animation) return close_at(cue.first);

    // The eyes of one face blink together, and two faces do not.
    const double moment = 0.35 + 0.4 * std::fmod(take.rig.parts[cue.target].owner * std::numbers::phi, 1);
    // Each blink gets an equal stretch of the time and sits at the same point of it, between 0.35
    // and 0.75. Two blinks with a moment of 0.5 and 100 frames to spread over start at 25 and 75.
    const int blinks = static_cast<int>(whole_cycles(cue, cue.seconds() / seconds_between_blinks));
    for (int index = 0; index < blinks; ++index)
        close_at(static_cast<int>((cue.last - length) * (index + moment) / blinks));
}

Verb movement(void (*play)(Take&, const Cue&), std::size_t most_numbers = 1) {
    return {.play = play,
            .takes = Takes::numbers,
            .keywords = "every times phase",
            .most_numbers = most_numbers,
            .stage = Stage::movement};
}

}  // namespace

// The number beside each function is the usual length of its cycle in milliseconds. Spin and blink
// are not built on repeating(), so they do not take "every", "times" or "phase".
Verbs movement_verbs() {
    return {
        {"sway", movement(repeating<sway, 2000>)},
        {"bend", movement(repeating<bend, 2000>)},
        {"bob", movement(repeating<bob, 2000>)},
        {"drift", movement(repeating<drift, 4000>, 2)},
        {"hop", movement(repeating<hop, 450>)},
        {"shake", movement(repeating<shake, 200>)},
        {"wobble", movement(repeating<wobble, 350>)},
        {"pulse", movement(repeating<pulse, 1000>)},
        {"squash", movement(repeating<squash, 500>)},
        {"flap", movement(repeating<flap, 400>)},
        {"flicker", movement(repeating<flicker, 200>)},
        {"glow", movement(repeating<glow, 1000>)},
        {"spin",
         {.play = spin,
          .takes = Takes::numbers,
          .keywords = "sides",
          .easing = "cruise",
          .stage = Stage::movement,
          .is_steady = true}},
        {"blink", {.play = blink, .stage = Stage::movement}},
    };
}

}  // namespace corvantis::rigs
