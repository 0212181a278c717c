/*
 * Works out where a skeleton's bones and pictures are at one frame. pose_at() copies the set-up
 * values, lets the animation's timelines alter the copy, then joins the bones to their parents.
 * visible_parts() reads those finished matrices in draw order, and box_around() measures the parts
 * it gives. Nothing is kept between calls, and the skeleton's data is only read.
 */
#include "runtime/skeleton/pose.h"

#include <algorithm>
#include <numeric>

namespace corvantis {
namespace {

// The last key at or before the frame; null before the first key.
template <class Value>
const Keyframe<Value>* key_at(const std::vector<Keyframe<Value>>& keys, double frame) {
    // Needs the keys sorted by frame. With keys at 0, 10 and 20, frame 10 finds 20 as the next and
    // returns 10; frame 25 returns the last.
    const auto next = std::ranges::upper_bound(keys, frame + tolerance, {}, &Keyframe<Value>::frame);
    return next == keys.begin() ? nullptr : &*std::prev(next);
}

// Between two keys a bone turns the shorter way round.
float between(float from, float to, float t) { return from + std::remainder(to - from, 360.0F) * t; }

template <std::size_t size>
std::array<float, size> between(std::array<float, size> from, const std::array<float, size>& to, float t) {
    for (std::size_t i = 0; i < size; ++i) from[i] += (to[i] - from[i]) * t;
    return from;
}

// Calls apply(target, value) for each timeline that has begun.
template <class Value, class Apply>
void sample(const std::vector<Timeline<Value>>& timelines, double frame, Apply apply) {
    for (const auto& [target, keys] : timelines) {
        const Keyframe<Value>* key = key_at(keys, frame);
        if (!key) continue;
        // The last key holds its value; key[1] would lie past the end.
        if (key == &keys.back()) {
            apply(target, key->value);
            continue;
        }
        const Keyframe<Value>& next = key[1];
        // key_at() may pick a key up to the tolerance ahead of the frame, hence the floor at 0.
        // The divisor is above 0 even with two keys on one frame, since upper_bound passes both.
        const float time = std::max(0.0F, static_cast<float>(frame) - key->frame) / (next.frame - key->frame);
        // Halfway from an angle of 350 to one of 10 this gives 350 + 20 * 0.5 = 360, not 180.
        apply(target, between(key->value, next.value, key->curve.progress(time)));
    }
}

// Bone keys are relative to the set-up: a rotation of 30 with a key of 15 gives 45, while a scale
// key multiplies.
void animate_bones(std::vector<BoneTransform>& bones, const Animation& animation, double frame) {
    using Pair = Animation::Pair;
    sample(animation.rotations, frame, [&](int bone, float angle) { bones[bone].rotation += angle; });
    sample(animation.translations, frame, [&](int bone, Pair by) { bones[bone].position += {by[0], by[1]}; });
    sample(animation.shears, frame, [&](int bone, Pair by) { bones[bone].shear += {by[0], by[1]}; });
    sample(animation.scales, frame, [&](int bone, Pair by) {
        bones[bone].scale = scaled(bones[bone].scale, {by[0], by[1]});
    });
}

// Slot keys replace the set-up value instead of adding to it. Attachments and draw orders are not
// blended: the last key begun holds until the next.
void animate_slots(Pose& pose, const Animation& animation, double frame) {
    sample(animation.colours, frame, [&](int slot, const Rgba& colour) {
        // An overshooting curve must not carry a colour out of its range.
        std::ranges::transform(colour, pose.slots[slot].colour.begin(),
                               [](float channel) { return std::clamp(channel, 0.0F, 1.0F); });
    });
    for (const auto& [slot, keys] : animation.attachments) {
        if (const auto* key = key_at(keys, frame)) pose.slots[slot].attachment = key->value;
    }
    const auto* order = key_at(animation.draw_orders, frame);
    // An empty order stands for the set-up order that pose_at() has filled in.
    if (order && !order->value.empty()) pose.draw_order = order->value;
}

// The axes are directions, so they only turn with the parent; the position also takes its origin.
BoneMatrix place(const BoneTransform& bone, const BoneMatrix& parent) {
    // rotated() is for y down, so the angles change their sign.
    return {parent.turn(rotated({bone.scale.x, 0}, -bone.rotation - bone.shear.x)),
            parent.turn(rotated({0, bone.scale.y}, -bone.rotation - bone.shear.y)), parent.apply(bone.position)};
}

}  // namespace

Pose pose_at(const SkeletonData& data, const Animation* animation, double frame) {
    Pose pose;
    pose.slots.reserve(data.slots.size());
    for (const SlotData& slot : data.slots) pose.slots.push_back({slot.colour, slot.attachment});
    pose.draw_order.resize(data.slots.size());
    std::iota(pose.draw_order.begin(), pose.draw_order.end(), 0);

    std::vector<BoneTransform> local(data.bones.size());
    std::ranges::transform(data.bones, local.begin(), &BoneData::setup);
    if (animation) {
        animate_bones(local, *animation, frame);
        animate_slots(pose, *animation, frame);
    }

    pose.bones.reserve(local.size());
    for (std::size_t i = 0; i < local.size(); ++i) {
        const int parent = data.bones[i].parent;
        // The root starts from BoneMatrix{}, whose y axis is (0, -1). That is where y up becomes y
        // down: a root at (3, 5) lands at (3, -5).
        pose.bones.push_back(place(local[i], parent == no_index ? BoneMatrix{} : pose.bones[parent]));
    }
    return pose;
}

std::vector<PosedPart> visible_parts(const SkeletonData& data, const Pose& pose, int skin) {
    std::vector<PosedPart> parts;
    parts.reserve(pose.draw_order.size());
    for (const int slot : pose.draw_order) {
        const auto& [colour, name, own_corners] = pose.slots[slot];
        const BoneMatrix& bone = pose.bones[data.slots[slot].bone];
        // A hidden slot drops out here, so boxes and hit tests built on the parts pass over it
        // too.
        if (colour.back() <= 0 || bone.x_axis == Vec2{} || bone.y_axis == Vec2{}) continue;
        if (own_corners) parts.push_back({slot, no_index, bone.apply(*own_corners), colour});
        const Attachment* attachment = data.find_attachment(skin, slot, name);
        if (!attachment) continue;

        PosedPart& part = parts.emplace_back(PosedPart{slot, attachment->region, bone.apply(attachment->corners)});
        // The two colours multiply, alpha included: 0.5 on 0.5 leaves 0.25.
        std::ranges::transform(colour, attachment->colour, part.colour.begin(), std::multiplies{});
    }
    return parts;
}

Rect box_around(const std::vector<PosedPart>& parts) {
    if (parts.empty()) return {};
    // Starts from a real corner, as an empty box at the origin would draw the origin into the
    // result.
    Rect box = Rect::at(parts.front().corners.front(), {});
    for (const PosedPart& part : parts) {
        for (const Vec2 corner : part.corners) box = box.including(corner);
    }
    return box;
}

}  // namespace corvantis
