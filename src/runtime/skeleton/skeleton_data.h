#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/geometry.h"
#include "runtime/skeleton/animation.h"
#include "runtime/skeleton/atlas.h"

namespace corvantis {

struct AtlasPictures;

// Inside a skeleton's data y grows up, as in its file. Everything that leaves it (boxes, poses) has y growing down.
struct BoneTransform {
    Vec2 position;
    double rotation = 0;
    Vec2 scale{1, 1};
    Vec2 shear;
};

struct BoneData {
    std::string name;
    int parent = no_index;  // always an earlier bone
    BoneTransform setup;
};

struct SlotData {
    std::string name;
    int bone = 0;
    Rgba colour = opaque_white;
    int attachment = no_index;  // into attachment_names
};

// A picture fixed to a slot's bone.
struct Attachment {
    int name = no_index;          // into attachment_names
    int region = no_index;        // into the atlas's regions
    std::array<Vec2, 4> corners;  // on the bone: the picture's top left, top right, bottom right, bottom left
    Rgba colour = opaque_white;
};

struct Skin {
    std::string name;
    std::vector<std::vector<Attachment>> slots;  // what each slot can show; may end before the last slot
};

// A skeleton's file as read. It never changes, and every instance that shows it shares it.
struct SkeletonData {
    std::string path;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;  // back to front
    std::vector<std::string> attachment_names;
    std::vector<Skin> skins;
    int default_skin = no_index;
    std::vector<Animation> animations;  // by name
    Atlas atlas;
    Rect box;                                       // of the set-up pose, about the root
    std::shared_ptr<const AtlasPictures> pictures;  // none after parse_skeleton alone

    Vec2 size() const { return box.size(); }
    std::vector<std::string> animation_names() const;

    // Null or no_index when there is none of that name.
    const Animation* find_animation(std::string_view name) const;
    int find_bone(std::string_view name) const;
    int find_slot(std::string_view name) const;
    int find_skin(std::string_view name) const;
    int find_attachment_name(std::string_view name) const;

    // Looks in the skin, then in the default skin.
    const Attachment* find_attachment(int skin, int slot, int name) const;
};

// Reads the texts of NAME.json and NAME.atlas; needs neither files nor a renderer. Throws LoadError.
SkeletonData parse_skeleton(std::string_view path, std::string_view json, std::string_view atlas);

// Reads NAME.json, NAME.atlas and the atlas's pages from the game's files. Throws LoadError.
std::shared_ptr<const SkeletonData> load_skeleton(std::string_view path);

}  // namespace corvantis
