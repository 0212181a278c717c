#pragma once

#include <array>
#include <vector>

#include "runtime/skeleton/skeleton_data.h"

namespace corvantis {

// Carries a point on a bone to its offset from the skeleton's origin, y down.
struct BoneMatrix {
    Vec2 x_axis{1, 0};
    Vec2 y_axis{0, -1};
    Vec2 origin;

    Vec2 turn(Vec2 offset) const { return x_axis * offset.x + y_axis * offset.y; }
    Vec2 apply(Vec2 point) const { return origin + turn(point); }
    std::array<Vec2, 4> apply(const std::array<Vec2, 4>& corners) const {
        return {apply(corners[0]), apply(corners[1]), apply(corners[2]), apply(corners[3])};
    }
};

struct SlotPose {
    Rgba colour = opaque_white;
    int attachment = no_index;                         // into attachment_names
    const std::array<Vec2, 4>* own_corners = nullptr;  // of a picture that the game shows here in its place
};

// A skeleton at one moment.
struct Pose {
    std::vector<BoneMatrix> bones;
    std::vector<SlotPose> slots;
    std::vector<int> draw_order;  // slots back to front
};

// What an animation does not key stays as it is set up; no animation gives the set-up pose.
Pose pose_at(const SkeletonData& data, const Animation* animation, double frame);

// One picture of a pose.
struct PosedPart {
    int slot = 0;
    int region = no_index;        // into the atlas's regions; none for the game's own picture
    std::array<Vec2, 4> corners;  // about the origin, y down: top left, top right, bottom right, bottom left
    Rgba colour = opaque_white;
};

// The pictures that can be seen, back to front.
std::vector<PosedPart> visible_parts(const SkeletonData& data, const Pose& pose, int skin = no_index);

// The upright box around them; an empty one at the origin if there are none.
Rect box_around(const std::vector<PosedPart>& parts);

}  // namespace corvantis
