#pragma once

#include "rigs/rig.h"

namespace corvantis::rigs {

// The whole rig at one frame.
struct Moment {
    std::vector<PartState> parts;
    std::vector<int> order;  // of the slots
};

// From a part's own coordinates to the skeleton's.
Matrix world_of(const Rig& rig, const Moment& moment, int part);
// The same for the coordinates that its position is measured in.
Matrix parent_world_of(const Rig& rig, const Moment& moment, int part);
Vec2 world_of(const Rig& rig, const Moment& moment, const Place& place);
// Whether it and all its parents are shown.
bool is_shown(const Rig& rig, const Moment& moment, int part);

// One animation, worked out frame by frame. Its first and its last frame are both there.
struct Take {
    int last_frame() const { return animation.frames; }
    PartState& at(int frame, int part) { return moments[frame].parts[part]; }
    // Where things will be, as far as the rehearsal before could tell.
    const Moment& foreseen(int frame) const { return (rehearsal.empty() ? moments : rehearsal)[frame]; }

    const Rig& rig;
    const Animation& animation;
    std::vector<Moment> moments;
    std::vector<Moment> rehearsal;
};

// A motion of one part, with its time settled.
struct Cue {
    // From 0 at its first frame to 1 at its last.
    double share(int frame) const {
        return frame >= last ? 1 : std::max(0.0, static_cast<double>(frame - first) / (last - first));
    }
    double eased(int frame) const { return frame >= last ? 1 : easing(share(frame)); }
    double seconds() const { return static_cast<double>(last - first) / frame_rate; }

    const Motion* motion = nullptr;
    int target = 0;
    int first = 0;
    int last = 0;
    bool fills_animation = false;
    Easing easing = nullptr;
};

// The set-up pose, and every animation in the rig's order.
struct Performance {
    Moment setup;
    std::vector<std::vector<Moment>> takes;
};

Performance perform(const Rig& rig);

}  // namespace corvantis::rigs
