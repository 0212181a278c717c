#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/placement.h"
#include "runtime/skeleton/pose.h"

namespace corvantis {

class Sprite;

struct BoneState {
    Vec2 position;  // in the room
    double angle = 0;
};

// One instance's use of a skeleton: the animation, how far it has come, and what the game has changed on it.
// Every call is harmless on a skeleton without data, and so is the name of a slot that the art does not have.
class Skeleton {
public:
    Skeleton() = default;
    // Stands in the set-up pose until an animation is played.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    explicit operator bool() const { return shared != nullptr; }
    const std::shared_ptr<const SkeletonData>& data() const { return shared; }
    std::vector<std::string> animation_names() const;
    bool has_animation(std::string_view name) const;

    // Starts at frame 0, also when that animation is already playing.
    void play(std::string_view name);
    bool playing(std::string_view name) const { return current_name == name; }
    const std::string& animation() const { return current_name; }
    double frame() const { return current_frame; }
    void set_frame(double frame);
    double frame_count() const;

    // True when the animation wrapped, in either direction. One that is missing ends at every call, even at speed
    // 0, so that nothing waits for ever on broken art. Never true before the first play().
    bool advance(double frames);

    void set_skin(std::string_view name);

    // What the game sets on a slot overrules every animation from then on.
    void set_slot_colour(std::string_view slot, Colour colour, double alpha = 1);
    void show_slot(std::string_view slot) { set_slot_colour(slot, colours::white, 1); }
    void hide_slot(std::string_view slot) { set_slot_colour(slot, colours::white, 0); }
    // An empty name shows nothing.
    void set_attachment(std::string_view slot, std::string_view name);
    // Turns what the slot shows about its own middle, counter-clockwise in the skeleton's frame: a badge stays
    // upright while the skeleton around it tilts.
    void set_slot_turn(std::string_view slot, double degrees);
    // Shows a picture under that name, centred on the slot's bone. The caller keeps the picture.
    void set_attachment(std::string_view slot, std::string_view name, const Sprite& picture, double scale = 1);

    bool has_slot(std::string_view slot) const;
    std::vector<std::string> slot_names() const;
    std::string slot_bone(std::string_view slot) const;
    Colour slot_colour(std::string_view slot) const;
    double slot_alpha(std::string_view slot) const;
    // The name of what the slot shows now; empty for nothing.
    std::string attachment(std::string_view slot) const;

    std::optional<BoneState> bone(std::string_view name, const Placement& placement) const;

    // Of the pictures that can be seen in the present pose.
    Rect bounds(const Placement& placement) const;
    // The same in whole units, leaving out every margin whose alpha is not above the threshold (0 to 255).
    Rect solid_bounds(const Placement& placement, int threshold) const;
    bool contains(Vec2 point, const Placement& placement) const;

    void draw(const Placement& placement) const;

private:
    struct OwnPicture;
    struct SlotChange {
        int slot = 0;
        std::optional<Rgba> colour;
        std::optional<int> attachment;
        std::shared_ptr<const OwnPicture> picture;
        double turn = 0;
    };

    SlotChange* change_slot(std::string_view slot);
    const OwnPicture* own_picture(int slot) const;
    const SlotPose* posed_slot(std::string_view slot) const;
    const Pose& pose() const;
    std::vector<PosedPart> parts(const Placement& placement) const;
    void turn_slots(std::vector<PosedPart>& visible) const;

    std::shared_ptr<const SkeletonData> shared;
    std::string current_name;
    const Animation* current = nullptr;
    double current_frame = 0;
    int skin = no_index;
    std::vector<SlotChange> changes;
    mutable std::optional<Pose> cached_pose;  // worked out only when somebody looks
};

// Draws one frame of an animation without an instance. An empty skin is the default one.
void draw_skeleton(const std::shared_ptr<const SkeletonData>& data, std::string_view animation, double frame,
                   const Placement& placement, std::string_view skin = {});

}  // namespace corvantis
