/*
 * Works out each animation of a rig as a list of moments, one for each frame. Motions become cues
 * with settled times, and the cues of a stage are played in order of their first frame. Changes
 * come first, repeated from the same starting state when a motion has to look ahead; their last
 * moment, with the wheels rolled, is what a following animation starts from. Movements, links and
 * streams are then laid over the frames and are not handed on. Places are found by climbing from a
 * part through its carriers and parents.
 */
#include "rigs/take.h"

#include <algorithm>

#include "rigs/machinery.h"
#include "rigs/verbs.h"

namespace corvantis::rigs {
namespace {

constexpr double usual_seconds = 0.3;

// The first frame at which a place goes past a part, from either side.
std::optional<int> passing_frame(const Take& take, const Place& tool, int part, int first, int last) {
    const auto gap = [&](int frame) {
        const Moment& moment = take.foreseen(frame);
        return world_of(take.rig, moment, tool).x - world_of(take.rig, moment, part).origin.x;
    };
    // A gap of exactly 0 counts as right of the part, so gaps of -3, -1 and 0 give the third
    // frame.
    const bool started_left = gap(first) < 0;
    for (int frame = first + 1; frame <= last; ++frame) {
        if ((gap(frame) < 0) != started_left) return frame;
    }
    return std::nullopt;
}

void add_cues(const Take& take, const Motion& motion, std::vector<Cue>& cues) {
    const Verb& verb = *motion.verb;
    const bool is_timed_apiece = motion.when || motion.stagger;
    const bool fills = !motion.start && !is_timed_apiece && !motion.lasts && !verb.is_sudden;
    const int start = seconds(motion.start.value_or(0));
    const int end = motion.end ? seconds(*motion.end) : take.last_frame();
    // This matters only to a cue that does not run to the end. A sudden verb gets the usual length
    // too when it is timed apiece.
    const int length = seconds(motion.lasts.value_or(verb.is_sudden && !is_timed_apiece ? 0 : usual_seconds));
    const Easing easing =
        motion.easing ? motion.easing : easing_named(fills && verb.is_steady ? "linear" : verb.easing);

    for (std::size_t index = 0; index < motion.targets.size(); ++index) {
        std::optional<int> first = start;
        // A stream's target is an index into the streams, not a part that a tool could pass.
        if (motion.when && verb.takes != Takes::stream) {
            first = passing_frame(take, *motion.when, motion.targets[index], start, std::min(end, take.last_frame()));
        } else if (motion.stagger && motion.targets.size() > 1) {
            // The stagger is the whole spread: 0.6 over three targets starts them at 0, 0.3 and
            // 0.6 seconds, and -0.6 in reverse. A lone target would divide by 0.
            const double share = static_cast<double>(index) / static_cast<double>(motion.targets.size() - 1);
            first = start + seconds(std::abs(*motion.stagger) * (*motion.stagger < 0 ? 1 - share : share));
        }
        if (!first) continue;
        const bool runs_to_end = !is_timed_apiece && (fills || motion.end);
        cues.push_back({&motion, motion.targets[index], std::min(*first, take.last_frame()),
                        std::min(runs_to_end ? end : *first + length, take.last_frame()), fills, easing});
    }
}

void play_cues(Take& take, Stage stage) {
    std::vector<Cue> cues;
    for (const auto* motions : {&take.rig.constant_motions, &take.animation.motions}) {
        for (const Motion& motion : *motions) {
            if (motion.verb->stage == stage) add_cues(take, motion, cues);
        }
    }
    // The sort is stable, so cues with the same first frame keep their written order, constant
    // motions before the animation's own.
    std::ranges::stable_sort(cues, {}, &Cue::first);
    for (const Cue& cue : cues) cue.motion->verb->play(take, cue);
}

// A motion can wait for a tool, or aim at a moving target, only once it is known where those will be.
int rehearsals_for(const Animation& animation) {
    const bool looks_ahead = std::ranges::any_of(animation.motions, [](const Motion& motion) {
        return motion.when || motion.aim == Motion::Aim::onto || motion.verb->takes == Takes::carrier;
    });
    return looks_ahead ? 3 : 0;
}

// Compares matrices, so a part that has made a full turn still matches. They are measured within
// the parent, so a misplaced parent does not put the blame on its children. Wheels, movements and
// streams come later and are not checked.
void check_seam(const Take& take) {
    for (int part = 0; part < std::ssize(take.rig.parts); ++part) {
        const Moment& first = take.moments.front();
        const Moment& last = take.moments.back();
        if (!is_shown(take.rig, first, part) || !is_shown(take.rig, last, part)) continue;
        const PartState& from = first.parts[part];
        const PartState& to = last.parts[part];
        if (take.rig.parts[part].scrolls || from.alpha == 0 || to.alpha == 0) continue;
        const Matrix before = from.matrix();
        const Matrix after = to.matrix();
        if (distance(before.origin, after.origin) > 0.5 || distance(before.x_axis, after.x_axis) > 0.01 ||
            distance(before.y_axis, after.y_axis) > 0.01) {
            throw take.animation.line.error(
                cat("a loop must end as it began, and ", take.rig.parts[part].name, " does not"));
        }
    }
}

// Gives the frames, and leaves in `state` what the next animation starts from.
std::vector<Moment> perform_animation(const Rig& rig, const Animation& animation, Moment& state) {
    Take take{rig, animation};
    for (int round = rehearsals_for(animation); round >= 0; --round) {
        // Every pass starts afresh from the same state and sees the one before it through
        // foreseen().
        take.rehearsal = std::exchange(take.moments, std::vector<Moment>(animation.frames + 1, state));
        play_cues(take, Stage::change);
        slide_scenery(take);
    }
    if (animation.loops) check_seam(take);
    roll_wheels(take);
    // Taken before the vehicles rock and the movements play, so neither reaches the next
    // animation.
    state = take.moments.back();

    rock_vehicles(take);
    play_cues(take, Stage::movement);
    for (Moment& moment : take.moments) stretch_links(rig, moment);
    play_cues(take, Stage::stream);
    return std::move(take.moments);
}

}  // namespace

Matrix parent_world_of(const Rig& rig, const Moment& moment, int part) {
    const PartState& state = moment.parts[part];
    if (state.carrier != none) return world_of(rig, moment, state.carrier) * state.grip;
    return rig.parts[part].parent == none ? Matrix{} : world_of(rig, moment, rig.parts[part].parent);
}

Matrix world_of(const Rig& rig, const Moment& moment, int part) {
    return parent_world_of(rig, moment, part) * moment.parts[part].matrix();
}

Vec2 world_of(const Rig& rig, const Moment& moment, const Place& place) {
    // A place beside a wheel does not go round with it.
    if (rig.parts[place.part].wheel_radius > 0) {
        return parent_world_of(rig, moment, place.part).apply(moment.parts[place.part].position + place.offset);
    }
    return world_of(rig, moment, place.part).apply(place.offset);
}

// Climbs by parents alone, so a carried part is hidden with its parent and not with its carrier.
bool is_shown(const Rig& rig, const Moment& moment, int part) {
    while (part != none && moment.parts[part].shown) part = rig.parts[part].parent;
    return part == none;
}

Performance perform(const Rig& rig) {
    Performance performance{.setup = {.order = rig.order}};
    for (const Part& part : rig.parts) performance.setup.parts.push_back(part.setup);
    stretch_links(rig, performance.setup);

    std::vector<Moment> endings;
    for (const Animation& animation : rig.animations) {
        // An animation can only follow one that stands before it in the rig, or its ending would
        // not be there yet.
        Moment state = animation.follows == none ? performance.setup : endings[animation.follows];
        performance.takes.push_back(perform_animation(rig, animation, state));
        endings.push_back(std::move(state));
    }
    return performance;
}

}  // namespace corvantis::rigs
