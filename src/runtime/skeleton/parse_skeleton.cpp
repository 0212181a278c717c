/*
 * Turns skeleton JSON and atlas text into a SkeletonData in which names have become indices.
 * SkeletonReader fills the data section by section, and each section looks names up in the tables
 * that earlier ones built, so the order in read() matters: bones, slots, skins, then animations.
 * The small helpers above it fetch members with defaults, treating an absent one like null.
 * Unsupported features that the reader looks for stop the load. Refusals and JSON errors carry no
 * path; parse_skeleton() turns both into a LoadError that names the file.
 */
#include <charconv>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "runtime/base/load_error.h"
#include "runtime/skeleton/pose.h"
#include "runtime/skeleton/skeleton_data.h"

namespace corvantis {
namespace {

using nlohmann::json;
using Names = std::unordered_map<std::string, int>;

// Far beyond any real art. They keep a damaged file from asking for gigabytes.
constexpr std::size_t largest_file = 16 << 20;
constexpr std::size_t most_slots = 8192;
constexpr std::size_t most_skins = 128;
// Counted in slots, not keys, and over the whole file: a key with offsets stores a full list of
// slots however few it names. With 8192 slots, 512 such keys reach the limit.
constexpr std::size_t most_draw_order_entries = 4 << 20;
// Also keeps the conversion of a draw order offset to int, and its sum with a slot index, within
// range.
constexpr double largest_number = 1e7;

// Times are written as rounded seconds: 0.3333 means frame 10.
constexpr double frame_rounding = 0.02;

struct Refusal : std::runtime_error {
    template <class... Pieces>
    explicit Refusal(const Pieces&... pieces) : std::runtime_error(cat(pieces...)) {}
};

[[noreturn]] void unsupported(std::string_view feature) { throw Refusal("not supported: ", feature); }

// Null when absent.
const json& member(const json& object, const char* key) {
    static const json absent;
    // A null passes as an empty object, so a lookup can start from the result of another one that
    // found nothing. The absent value is static because callers get a reference.
    if (!object.is_object() && !object.is_null()) throw Refusal("expected an object with \"", key, '"');
    const auto found = object.find(key);
    return found == object.end() ? absent : *found;
}

const json::array_t& list(const json& value) {
    static const json::array_t none;
    return value.is_null() ? none : value.get_ref<const json::array_t&>();
}

const json::object_t& entries(const json& value) {
    static const json::object_t none;
    return value.is_null() ? none : value.get_ref<const json::object_t&>();
}

std::string text(const json& object, const char* key, const std::string& otherwise = {}) {
    const json& value = member(object, key);
    return value.is_null() ? otherwise : value.get<std::string>();
}

double number(const json& object, const char* key, double otherwise = 0) {
    const json& value = member(object, key);
    if (value.is_null()) return otherwise;
    const auto result = value.get<double>();
    if (std::abs(result) > largest_number) throw Refusal('"', key, "\" is out of range");
    return result;
}

float real(const json& object, const char* key, double otherwise = 0) {
    return static_cast<float>(number(object, key, otherwise));
}

Rgba colour_of(const json& object) {
    std::string hex = text(object, "color", "ffffffff");
    // Six digits mean full opacity: "ff8000" becomes "ff8000ff", which gives 1, 128 / 255, 0 and
    // 1. A character that is no hex digit stops the parsing before the end and is refused.
    if (hex.size() == 6) hex += "ff";
    std::uint32_t bits = 0;
    const char* end = hex.data() + hex.size();
    if (hex.size() != 8 || std::from_chars(hex.data(), end, bits, 16).ptr != end) throw Refusal("bad colour ", hex);
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

BoneTransform transform_of(const json& object) {
    return {{number(object, "x"), number(object, "y")},
            number(object, "rotation"),
            {number(object, "scaleX", 1), number(object, "scaleY", 1)},
            {number(object, "shearX"), number(object, "shearY")}};
}

Curve curve_of(const json& key) {
    const json& curve = member(key, "curve");
    if (curve.is_number()) {
        return {Curve::Shape::bezier, {real(key, "curve"), real(key, "c2"), real(key, "c3", 1), real(key, "c4", 1)}};
    }
    if (curve.is_null() || curve == "linear") return {};
    if (curve == "stepped") return {Curve::Shape::stepped};
    unsupported("a curve that is not in the 3.8 layout");
}

float frame_of(const json& key) {
    const double frame = number(key, "time") * frame_rate;
    // Only a time close to a whole frame is snapped to it. At 30 frames a second 0.3333 gives
    // 9.999 and becomes 10, while 0.35 gives 10.5 and keeps its half.
    return static_cast<float>(std::abs(frame - std::round(frame)) < frame_rounding ? std::round(frame) : frame);
}

template <class Value, class Read>
std::vector<Keyframe<Value>> read_keys(Animation& animation, const json& source, Read read_value) {
    std::vector<Keyframe<Value>> keys;
    keys.reserve(list(source).size());
    for (const json& key : list(source)) {
        const float frame = frame_of(key);
        if (frame < (keys.empty() ? 0 : keys.back().frame)) throw Refusal("keys out of order in ", animation.name);
        keys.push_back({frame, read_value(key), curve_of(key)});
        // The animation lasts until the last key of its longest timeline, so every timeline has to
        // go through here.
        animation.frames = std::max<double>(animation.frames, frame);
    }
    return keys;
}

template <class Value, class Read>
void add_timeline(Animation& animation, std::vector<Timeline<Value>>& timelines, int target, const json& source,
                  Read read_value) {
    auto keys = read_keys<Value>(animation, source, read_value);
    // A timeline with no keys is dropped, because Timeline promises at least one key.
    if (!keys.empty()) timelines.push_back({target, std::move(keys)});
}

void add_bone_timeline(Animation& animation, int bone, const std::string& kind, const json& keys) {
    // The default stands in for a coordinate the key leaves out: 1 for a scale, which changes
    // nothing, and 0 for a shift or a shear.
    const auto pair = [](double otherwise) {
        return [=](const json& key) { return Animation::Pair{real(key, "x", otherwise), real(key, "y", otherwise)}; };
    };
    const auto angle = [](const json& key) { return real(key, "angle"); };
    if (kind == "rotate") return add_timeline(animation, animation.rotations, bone, keys, angle);
    if (kind == "translate") return add_timeline(animation, animation.translations, bone, keys, pair(0));
    if (kind == "scale") return add_timeline(animation, animation.scales, bone, keys, pair(1));
    if (kind == "shear") return add_timeline(animation, animation.shears, bone, keys, pair(0));
    unsupported(cat(kind, " timelines"));
}

int index_in(const Names& names, const std::string& name, std::string_view kind) {
    const auto found = names.find(name);
    if (found == names.end()) throw Refusal("unknown ", kind, " \"", name, '"');
    return found->second;
}

void add_name(Names& names, const std::string& name) {
    // The index is the table's size before the insertion. It matches the position in data only
    // because the caller adds one name right after each element it pushes: the third bone finds
    // two names and gets 2.
    if (!names.emplace(name, names.size()).second) throw Refusal('"', name, "\" is defined twice");
}

class SkeletonReader {
public:
    explicit SkeletonReader(SkeletonData& into) : data(into) {
        // When regions share a name, the first one is kept; i still counts them all, so the
        // indices stay those of the atlas.
        for (int i = 0; const AtlasRegion& region : data.atlas.regions) regions.emplace(region.name, i++);
    }

    void read(const json& file) {
        const json& header = member(file, "skeleton");
        if (const auto version = text(header, "spine", "3.8"); !version.starts_with("3.8")) {
            unsupported(cat("version ", version));
        }
        for (const char* kind : {"ik", "transform", "path"}) {
            if (!member(file, kind).empty()) unsupported(cat(kind, " constraints"));
        }
        for (const json& bone : list(member(file, "bones"))) read_bone(bone);
        if (data.bones.empty()) throw Refusal("no bones");
        for (const json& slot : list(member(file, "slots"))) read_slot(slot);
        for (const json& skin : list(member(file, "skins"))) read_skin(skin);
        data.default_skin = data.find_skin("default");
        for (const auto& [name, animation] : entries(member(file, "animations"))) read_animation(name, animation);
        read_box(header);
    }

private:
    void read_box(const json& header) {
        const Vec2 size{number(header, "width"), number(header, "height")};
        // The file gives the lower left corner with y up, the box has y down. With y -10 and
        // height 200 the top is 10 - 200 = -190 and the bottom 10.
        data.box = Rect::at({number(header, "x"), -number(header, "y") - size.y}, size);
        if (data.box.empty() || !header.contains("x")) {
            // Without a usable box in the header it is measured from the set-up pose, which needs
            // the bones, slots and skins, so read() calls this last.
            data.box = box_around(visible_parts(data, pose_at(data, nullptr, 0)));
        }
    }

    void read_bone(const json& bone) {
        if (text(bone, "transform", "normal") != "normal") unsupported("bone transform modes");
        const auto parent = text(bone, "parent");
        // The bone's own name is added only afterwards, so a parent must stand earlier in the
        // file. Each parent index is therefore lower than its child's, and the bones cannot form a
        // loop.
        data.bones.push_back(
            {text(bone, "name"), parent.empty() ? no_index : index_in(bones, parent, "bone"), transform_of(bone)});
        add_name(bones, data.bones.back().name);
    }

    void read_slot(const json& slot) {
        if (data.slots.size() == most_slots) throw Refusal("too many slots");
        if (text(slot, "blend", "normal") != "normal") unsupported("slot blend modes");
        if (slot.contains("dark")) unsupported("two-colour tint");
        data.slots.push_back({text(slot, "name"), index_in(bones, text(slot, "bone"), "bone"), colour_of(slot),
                              attachment_name(text(slot, "attachment"))});
        add_name(slots, data.slots.back().name);
    }

    void read_skin(const json& source) {
        if (data.skins.size() == most_skins) throw Refusal("too many skins");
        Skin& skin = data.skins.emplace_back(Skin{text(source, "name")});
        // One list per slot, empty for slots the skin leaves out, so that a slot index can be used
        // directly. The slots must all be read by now.
        skin.slots.resize(data.slots.size());
        for (const auto& [slot, attachments] : entries(member(source, "attachments"))) {
            auto& of_slot = skin.slots[index_in(slots, slot, "slot")];
            for (const auto& [name, attachment] : entries(attachments)) {
                of_slot.push_back(read_attachment(name, attachment));
            }
        }
    }

    Attachment read_attachment(const std::string& name, const json& source) {
        if (const auto type = text(source, "type", "region"); type != "region") unsupported(cat(type, " attachments"));
        const int region = index_in(regions, text(source, "path", text(source, "name", name)), "atlas region");
        const BoneTransform on_bone = transform_of(source);
        const Vec2 size = scaled({number(source, "width"), number(source, "height")}, on_bone.scale);
        // Takes shares of the whole picture, y down, and gives a point in the bone's space, y up,
        // turned about the picture's centre. For an unturned picture of 100 by 40 at the origin,
        // (0.1, 0.25) becomes (-40, 10).
        const auto corner = [&](double across, double down) {
            return on_bone.position + rotated(scaled({across - 0.5, 0.5 - down}, size), -on_bone.rotation);
        };
        const auto [left, top, right, bottom] = data.atlas.regions[region].kept;
        return {attachment_name(name),
                region,
                {corner(left, top), corner(right, top), corner(right, bottom), corner(left, bottom)},
                colour_of(source)};
    }

    void read_animation(const std::string& name, const json& source) {
        Animation& animation = data.animations.emplace_back(Animation{name});
        for (const auto& [section, content] : entries(source)) {
            if (section == "bones") {
                for (const auto& [bone, timelines] : entries(content)) {
                    for (const auto& [kind, keys] : entries(timelines)) {
                        add_bone_timeline(animation, index_in(bones, bone, "bone"), kind, keys);
                    }
                }
            } else if (section == "slots") {
                for (const auto& [slot, timelines] : entries(content)) {
                    for (const auto& [kind, keys] : entries(timelines)) {
                        add_slot_timeline(animation, index_in(slots, slot, "slot"), kind, keys);
                    }
                }
            } else if (section == "drawOrder" || section == "draworder") {
                animation.draw_orders = read_keys<std::vector<int>>(
                    animation, content, [this](const json& key) { return draw_order(list(member(key, "offsets"))); });
            } else if (!content.empty()) {
                unsupported(cat(section, " timelines"));
            }
        }
    }

    void add_slot_timeline(Animation& animation, int slot, const std::string& kind, const json& keys) {
        const auto shown = [this](const json& key) { return attachment_name(text(key, "name")); };
        if (kind == "color") return add_timeline(animation, animation.colours, slot, keys, colour_of);
        if (kind == "attachment") return add_timeline(animation, animation.attachments, slot, keys, shown);
        unsupported(cat(kind, " timelines"));
    }

    // The named slots move by their offsets; the others keep their order in the places left over.
    std::vector<int> draw_order(const json::array_t& moves) {
        if (moves.empty()) return {};
        draw_order_entries += data.slots.size();
        if (draw_order_entries > most_draw_order_entries) throw Refusal("too many draw order keys");

        std::vector<int> order(data.slots.size(), no_index);
        std::vector<bool> moved(order.size());
        for (const json& move : moves) {
            const int slot = index_in(slots, text(move, "slot"), "slot");
            // Slot indices are also places in the set-up order. With four slots and slot 0 moved
            // by 2, order holds 0 at place 2, and the loop below fills in 1, 2 and 3 around it: 1,
            // 2, 0, 3.
            const int place = slot + static_cast<int>(number(move, "offset"));
            if (place < 0 || place >= std::ssize(order) || order[place] != no_index || moved[slot]) {
                throw Refusal("impossible draw order for slot \"", data.slots[slot].name, '"');
            }
            order[place] = slot;
            moved[slot] = true;
        }
        // Each move took one place and one slot, so as many slots as places are left and next
        // can't run past the end.
        int next = 0;
        for (int& slot : order) {
            if (slot != no_index) continue;
            while (moved[next]) ++next;
            slot = next++;
        }
        return order;
    }

    int attachment_name(const std::string& name) {
        if (name.empty()) return no_index;
        // Slots, skins and animations share this table, so equal names get equal numbers and can
        // be matched without comparing text. The table and data.attachment_names grow together,
        // which keeps each number a valid index there.
        const auto [entry, is_new] = attachment_names.emplace(name, attachment_names.size());
        if (is_new) data.attachment_names.push_back(name);
        return entry->second;
    }

    SkeletonData& data;
    Names bones;
    Names slots;
    Names regions;
    Names attachment_names;
    std::size_t draw_order_entries = 0;
};

}  // namespace

SkeletonData parse_skeleton(std::string_view path, std::string_view json_text, std::string_view atlas) {
    if (json_text.size() > largest_file || atlas.size() > largest_file) throw LoadError(path, "too large");
    // The atlas comes first because SkeletonReader indexes its regions when it is built. Its
    // LoadError passes through with the atlas's own path.
    SkeletonData data{.path = std::string(path), .atlas = parse_atlas(atlas_path_of(path), atlas)};
    try {
        SkeletonReader(data).read(json::parse(json_text));
    } catch (const json::exception& error) {
        throw LoadError(path, error.what());
    } catch (const Refusal& refusal) {
        throw LoadError(path, refusal.what());
    }
    return data;
}

}  // namespace corvantis
