// The motions whose result stays. Each adds its own difference to every frame from its start on, so that motions of
// one part may overlap.

#include <algorithm>

#include "rigs/verbs.h"

namespace corvantis::rigs {
namespace {

using Aim = Motion::Aim;

// Calls change(state, eased share of the way) for each frame from the cue's first to the animation's last.
template <class Change>
void from_now_on(Take& take, const Cue& cue, Change change) {
    // Carrying on past the cue's end is what makes a result stay. It also lets outcome, which
    // reads the last frame, see an earlier motion's effect while that motion is still under way.
    for (int frame = cue.first; frame <= take.last_frame(); ++frame)
        change(take.at(frame, cue.target), cue.eased(frame));
}

// The part as the motions so far will leave it.
PartState outcome(Take& take, const Cue& cue) { return take.at(take.last_frame(), cue.target); }

const PartState& setup_of(const Take& take, const Cue& cue) { return take.rig.parts[cue.target].setup; }

// The goal of a `to` counts from origin and is measured against what earlier motions will leave,
// not against the current frame. With a set-up turn of 10, an outcome of 25 and `to 30`, the
// target is 40 and the motion adds 15.
void glide(Take& take, const Cue& cue, double PartState::*value, double origin) {
    const double goal = cue.motion->values[0];
    const double difference = cue.motion->aim == Aim::by ? goal : origin + goal - outcome(take, cue).*value;
    from_now_on(take, cue, [&](PartState& state, double eased) { state.*value += difference * eased; });
}

Vec2 way_to_go(Take& take, const Cue& cue) {
    const Rig& rig = take.rig;
    const Motion& motion = *cue.motion;
    const bool has_y = motion.values.size() > 1;
    if (motion.aim == Aim::by) return {motion.values[0], has_y ? motion.values[1] : 0};

    const Moment& arrival = take.foreseen(cue.last);
    const PartState now = outcome(take, cue);
    const int home = rig.parts[cue.target].parent;
    const Matrix from_world = parent_world_of(rig, arrival, cue.target).inverse();
    if (motion.aim == Aim::onto) return from_world.apply(world_of(rig, arrival, motion.place)) - now.position;

    // Plain goals are given in the home's coordinates even while something else carries the part,
    // so they pass through the world into the carrier's space, as both will stand on arrival.
    const Matrix from_home = now.carrier == none ? Matrix{} : from_world * world_of(rig, arrival, home);
    const Vec2 pivot = home == none ? Vec2{} : rig.parts[home].pivot;
    // Positions count from the home's pivot: with a pivot at x 10, `to 50` aims at 40, so an
    // uncarried part at 15 has 25 to go. Without a y the part keeps its height as seen from the
    // home.
    const Vec2 goal{motion.values[0] - pivot.x,
                    has_y ? motion.values[1] - pivot.y : from_home.inverse().apply(now.position).y};
    return from_home.apply(goal) - now.position;
}

void move(Take& take, const Cue& cue) {
    const Vec2 way = way_to_go(take, cue);
    const double arc = cue.motion->arc;
    // The arc is a parabola, zero at both ends: an arc of 40 lifts the part by 30 at an eased
    // share of 0.25 and by 40 at 0.5.
    from_now_on(take, cue, [&](PartState& state, double eased) {
        state.position += way * eased - Vec2{0, 4 * arc * eased * (1 - eased)};
    });
}

void turn(Take& take, const Cue& cue) { glide(take, cue, &PartState::turn, setup_of(take, cue).turn); }
void shear(Take& take, const Cue& cue) { glide(take, cue, &PartState::shear, 0); }
void fade(Take& take, const Cue& cue) { glide(take, cue, &PartState::alpha, 0); }

// The position stays as it is. The wheels' steps_of counts a change in rolled as travel, so they
// can turn under a vehicle that stands still.
void roll(Take& take, const Cue& cue) {
    from_now_on(take, cue, [&](PartState& state, double eased) { state.rolled += cue.motion->values[0] * eased; });
}

void rescale(Take& take, const Cue& cue, Vec2 goal) {
    const Vec2 difference = goal - outcome(take, cue).scale;
    from_now_on(take, cue, [&](PartState& state, double eased) { state.scale += difference * eased; });
}

// The numbers multiply the set-up scale, and a single one serves both axes. For a part set up at
// 0.5 and since flipped to -0.5 across, a size of 2 leads to -1 across and 1 down.
void scale(Take& take, const Cue& cue) {
    Vec2 size = setup_of(take, cue).scale;
    if (outcome(take, cue).scale.x * size.x < 0 && cue.motion->values.front() > 0) size.x = -size.x;  // stays flipped
    rescale(take, cue, scaled(size, {cue.motion->values.front(), cue.motion->values.back()}));
}

void flip(Take& take, const Cue& cue) { rescale(take, cue, scaled(outcome(take, cue).scale, {-1, 1})); }

void tint(Take& take, const Cue& cue) {
    const Tint before = outcome(take, cue).tint;
    from_now_on(take, cue, [&](PartState& state, double eased) {
        for (std::size_t channel = 0; channel < before.size(); ++channel) {
            state.tint[channel] += (cue.motion->tint[channel] - before[channel]) * eased;
        }
    });
}

void show(Take& take, const Cue& cue) {
    from_now_on(take, cue, [](PartState& state, double eased) {
        state.shown = true;
        // Multiplying respects other motions: a part already faded to 0.5 comes up to 0.5, not to
        // 1.
        state.alpha *= eased;
    });
}

void grow(Take& take, const Cue& cue) {
    // What has not been hidden waits unseen for its turn.
    const auto before = std::span(take.moments).first(cue.first);
    // One hidden frame before the cue is enough to leave the past alone, so a part that was shown
    // and then hidden keeps its earlier appearance. A cue at frame 0 has no past to change.
    if (std::ranges::all_of(before, [&](const Moment& moment) { return moment.parts[cue.target].shown; })) {
        for (Moment& moment : before) moment.parts[cue.target].shown = false;
    }
    from_now_on(take, cue, [](PartState& state, double eased) {
        state.shown = true;
        state.scale = state.scale * eased;
    });
}

// Once it is hidden the part has its size and opacity back, ready to be shown again.
template <class Dwindle>
void vanish(Take& take, const Cue& cue, Dwindle dwindle) {
    for (int frame = cue.first; frame <= take.last_frame(); ++frame) {
        PartState& state = take.at(frame, cue.target);
        // The value dwindles only up to the frame before cue.last, and later frames keep theirs
        // untouched. A cue whose first and last frames coincide hides the part at once.
        if (frame < cue.last) dwindle(state, 1 - cue.eased(frame));
        if (frame >= cue.last) state.shown = false;
    }
}

void hide(Take& take, const Cue& cue) {
    vanish(take, cue, [](PartState& state, double left) { state.alpha *= left; });
}

void shrink(Take& take, const Cue& cue) {
    vanish(take, cue, [](PartState& state, double left) { state.scale = state.scale * left; });
}

void become(Take& take, const Cue& cue) {
    from_now_on(take, cue, [&](PartState& state, double eased) {
        state.attachment = cue.motion->attachments.at(cue.target);
        state.scale = scaled(state.scale, lerp({0.85, 0.55}, {1, 1}, eased));
    });
}

void hand_over(Take& take, const Cue& cue, int carrier) {
    const Moment& now = take.moments[cue.first];
    // Climbs by carriers where there are any and by parents otherwise, as they stand on the cue's
    // first frame. Meeting the target would close a ring of parts that carry each other.
    for (int above = carrier; above != none;) {
        if (above == cue.target) throw cue.motion->line.error("a part cannot be carried by something that it carries");
        above = now.parts[above].carrier != none ? now.parts[above].carrier : take.rig.parts[above].parent;
    }
    if (carrier == none) return;
    // The grip is the old parent space as seen from the new carrier, so carrier times grip gives
    // the old place on this frame and the part does not jump. It stays constant afterwards, while
    // the carrier may move.
    const Matrix grip = world_of(take.rig, now, carrier).inverse() * parent_world_of(take.rig, now, cue.target);
    from_now_on(take, cue, [&](PartState& state, double) {
        state.carrier = carrier;
        state.grip = grip;
    });
}

void attach(Take& take, const Cue& cue) { hand_over(take, cue, cue.motion->others[0]); }
void release(Take& take, const Cue& cue) { hand_over(take, cue, take.rig.parts[cue.target].parent); }

void layer(Take& take, const Cue& cue) {
    const Rig& rig = take.rig;
    const auto is_moved = [&](int slot) { return rig.is_within(rig.slots[slot].part, cue.target); };
    const auto is_neighbour = [&](int slot) {
        return rig.slots[slot].file == rig.parts[cue.target].file &&
               std::ranges::any_of(cue.motion->others,
                                   [&](int other) { return rig.is_within(rig.slots[slot].part, other); });
    };
    std::vector<int> order = take.moments[cue.first].order;
    // Gathers the moved slots at the end, keeping the order within both groups, so that rotate can
    // put them back as one block. With A B M C D and neighbours B and C, this gives A B C D M,
    // then A M B C D for behind or A B C M D otherwise.
    const auto moved = std::stable_partition(order.begin(), order.end(), std::not_fn(is_moved));
    const auto hindmost = std::find_if(order.begin(), moved, is_neighbour);
    if (hindmost == moved) throw cue.motion->line.error("that part shows nothing in the same file");
    const auto past_foremost = std::find_if(std::reverse_iterator(moved), order.rend(), is_neighbour).base();
    std::rotate(cue.motion->behind ? hindmost : past_foremost, moved, order.end());
    for (int frame = cue.first; frame <= take.last_frame(); ++frame) take.moments[frame].order = order;
}

}  // namespace

Verbs change_verbs() {
    return {
        {"move", {move, Takes::goal, "to by onto arc", 2}},
        {"drive", {move, Takes::goal, "to by onto arc", 2, "cruise"}},
        {"scroll", {.play = move, .takes = Takes::goal, .keywords = "by", .easing = "cruise", .is_steady = true}},
        {"roll", {.play = roll, .takes = Takes::numbers, .easing = "cruise", .is_steady = true}},
        {"turn", {turn, Takes::goal, "to by"}},
        {"shear", {shear, Takes::goal, "to by"}},
        {"scale", {scale, Takes::goal, "to", 2}},
        {"flip", {flip}},
        {"fade", {fade, Takes::goal, "to"}},
        {"tint", {tint, Takes::colour}},
        {"grow", {.play = grow, .easing = "back"}},
        {"shrink", {.play = shrink, .easing = "in"}},
        {"show", {.play = show, .is_sudden = true}},
        {"hide", {.play = hide, .is_sudden = true}},
        {"become", {.play = become, .takes = Takes::picture, .easing = "back", .is_sudden = true}},
        {"attach", {.play = attach, .takes = Takes::carrier, .keywords = "to", .is_sudden = true}},
        {"release", {.play = release, .is_sudden = true}},
        {"layer", {.play = layer, .takes = Takes::neighbour, .keywords = "behind over", .is_sudden = true}},
    };
}

}  // namespace corvantis::rigs
