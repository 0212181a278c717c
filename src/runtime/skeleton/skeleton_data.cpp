/*
 * Looks up parts of a skeleton by name. The finds that return an index or an animation share
 * index_of(), which searches from the front, so the first of two equal names wins.
 * find_attachment() works on indexes those finds have given.
 */
#include "runtime/skeleton/skeleton_data.h"

#include <algorithm>

namespace corvantis {
namespace {

template <class Item, class Name>
int index_of(const std::vector<Item>& items, std::string_view name, Name name_of) {
    const auto found = std::ranges::find(items, name, name_of);
    return found == items.end() ? no_index : static_cast<int>(found - items.begin());
}

}  // namespace

std::vector<std::string> SkeletonData::animation_names() const {
    std::vector<std::string> names;
    for (const Animation& animation : animations) names.push_back(animation.name);
    return names;
}

const Animation* SkeletonData::find_animation(std::string_view name) const {
    const int index = index_of(animations, name, &Animation::name);
    return index == no_index ? nullptr : &animations[index];
}

int SkeletonData::find_bone(std::string_view name) const { return index_of(bones, name, &BoneData::name); }
int SkeletonData::find_slot(std::string_view name) const { return index_of(slots, name, &SlotData::name); }
int SkeletonData::find_skin(std::string_view name) const { return index_of(skins, name, &Skin::name); }

int SkeletonData::find_attachment_name(std::string_view name) const {
    return index_of(attachment_names, name, std::identity{});
}

const Attachment* SkeletonData::find_attachment(int skin, int slot, int name) const {
    // An unknown skin is skipped, as no_index must not be used on the list. So is a skin whose
    // list ends early: with 3 entries, a request for slot 5 goes on to the default skin.
    for (const int candidate : {skin, default_skin}) {
        if (candidate == no_index || slot >= std::ssize(skins[candidate].slots)) continue;
        const auto& attachments = skins[candidate].slots[slot];
        const auto found = std::ranges::find(attachments, name, &Attachment::name);
        if (found != attachments.end()) return &*found;
    }
    return nullptr;
}

}  // namespace corvantis
