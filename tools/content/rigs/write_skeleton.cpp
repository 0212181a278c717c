// In a skeleton's file y grows up and angles run counter-clockwise, so both change their sign on the way out.

#include "rigs/write_skeleton.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "rigs/atlas_page.h"
#include "rigs/keys.h"

namespace corvantis::rigs {
namespace {

using nlohmann::json;

constexpr double greatest_magnification = 3;
// Between two keys a bone turns the shorter way round.
constexpr double widest_turn = 120;

// How far the keys may stray from the motion.
struct Leeway {
    double angle;
    double distance;
    // A share of the set-up scale, since scale keys hold ratios: 0.005 lets a bone stray by half a
    // per cent.
    double scale;
    // On channels from 0 to 1, so 0.02 is about 5 steps of 255.
    double colour;
};

// Parts in a stream or a row may stray further: a bit in a stream by 2 degrees, a part of its own
// by 0.12.
Leeway leeway_of(const Part& part) {
    if (part.role == Role::in_stream) return {2, 1.6, 0.03, 0.08};
    if (part.role == Role::in_row) return {0.6, 0.4, 0.02, 0.04};
    return {0.12, 0.3, 0.005, 0.02};
}

// Whole results become integers, so 12.0 is written as 12, and -0.001 as 0 and not -0.0.
json rounded(double number, double precision = 100) {
    const double value = std::round(number * precision) / precision;
    return value == std::floor(value) ? json(static_cast<long>(value)) : json(value);
}

// The comparison comes after rounding, so a shift of 0.004 at precision 100 is left out like a
// plain 0.
void put(json& object, const char* key, double number, double usual, double precision = 100) {
    if (const json value = rounded(number, precision); value != usual) object[key] = value;
}

// Frame 0 gets no time at all, since 0 is what put leaves out.
json key_at(int frame) {
    json key = json::object();
    put(key, "time", static_cast<double>(frame) / frame_rate, 0, 1000);
    return key;
}

// Two hex digits for each channel, alpha last: {1, 1, 1, 0.5} gives ffffff80, as 127.5 rounds up.
std::string colour_text(const Sample& colour) {
    std::string text;
    for (const double channel : colour) text += fmt::format("{:02x}", std::lround(std::clamp(channel, 0.0, 1.0) * 255));
    return text;
}

// Serves one write of one file, for the densities, the page and the set-up box only grow. The
// constructor picks the bones and slots; write() then measures the pictures, adds them to the page
// skin by skin, and takes the header from what the skins covered. The rig and the performance are
// held by reference and must outlive it.
class SkeletonWriter {
public:
    SkeletonWriter(const Rig& whole, const Performance& performed, int wanted_file)
        : rig(whole), performance(performed) {
        std::vector<bool> needed(rig.parts.size());
        // A bone is placed relative to its parent, so every ancestor comes along even when it
        // belongs to another file.
        const auto need = [&](int part) {
            for (; part != none; part = rig.parts[part].parent) needed[part] = true;
        };
        for (int part = 0; part < std::ssize(rig.parts); ++part) {
            // The root is needed even in a file without parts, because animation() puts its
            // closing key there.
            if (rig.parts[part].file == wanted_file || part == root_part) need(part);
        }
        for (int part = 0; part < std::ssize(rig.parts); ++part) {
            if (needed[part]) bones.push_back(part);
        }
        std::ranges::copy_if(rig.order, std::back_inserter(slots),
                             [&](int slot) { return rig.slots[slot].file == wanted_file; });
    }

    void write(const fs::path& file) {
        // This has to come first: skin() leaves out a picture that has no density.
        measure_pictures();
        json skeleton{{"bones", json::array()}, {"slots", json::array()}, {"animations", json::object()}};
        skeleton["skins"].push_back(skin("default", rig.slots));
        for (const auto& [name, recoloured] : rig.skins) skeleton["skins"].push_back(skin(name, recoloured));
        // The header waits for the skins, whose pictures widen the set-up box.
        skeleton["skeleton"] = header();
        for (const int part : bones) skeleton["bones"].push_back(bone(part));
        for (const int slot : slots) skeleton["slots"].push_back(slot_setup(slot));
        for (std::size_t index = 0; index < rig.animations.size(); ++index) {
            skeleton["animations"][rig.animations[index].name] = animation(performance.takes[index]);
        }

        const fs::path page_file = fs::path(file).replace_extension(".png");
        const auto [atlas, canvas] = page.pack(page_file.filename().string());
        write_bytes(file, skeleton.dump());
        write_bytes(fs::path(file).replace_extension(".atlas"), atlas);
        write_bytes(page_file, encode_png(canvas, {}));
    }

private:
    using Frames = std::vector<Moment>;

    int attachment_at(const Moment& moment, int slot) const {
        const int part = rig.slots[slot].part;
        if (!is_shown(rig, moment, part) || rig.slots[slot].attachments.empty()) return none;
        // Only a part's own slot follows its attachment; any further slot on the part shows its
        // first.
        return rig.parts[part].slot == slot ? moment.parts[part].attachment : 0;
    }

    // Tints and alphas multiply up the parents: a part at alpha 0.5 under a parent at 0.5 comes
    // out at 0.25.
    Sample colour_at(const Moment& moment, int slot) const {
        Sample colour{1, 1, 1, 1};
        for (int part = rig.slots[slot].part; part != none; part = rig.parts[part].parent) {
            const PartState& state = moment.parts[part];
            colour = {colour[0] * state.tint[0], colour[1] * state.tint[1], colour[2] * state.tint[2],
                      colour[3] * std::clamp(state.alpha, 0.0, 1.0)};
        }
        return colour;
    }

    // Each picture is rendered once, fine enough for the largest that it is ever shown.
    void measure_pictures() {
        for (const int index : slots) {
            const Slot& slot = rig.slots[index];
            const auto size_at = [&](const Moment& moment) { return world_of(rig, moment, slot.part).magnification(); };
            // A size of 0 means never shown, and such a picture is dropped below. A slot that
            // keeps all starts every picture at its set-up size instead.
            std::vector<double> sizes(slot.attachments.size(), slot.keeps_all ? size_at(performance.setup) : 0);
            const auto measure = [&](const Moment& moment) {
                const int shown = attachment_at(moment, index);
                // The floor of 0.05 keeps a picture that is shown but shrunk to nothing from
                // passing for one never shown.
                if (shown != none) sizes[shown] = std::max({sizes[shown], size_at(moment), 0.05});
            };
            measure(performance.setup);
            for (const Frames& take : performance.takes) std::ranges::for_each(take, measure);

            const double density = rig.parts[slot.part].density > 0 ? rig.parts[slot.part].density : rig.density;
            for (std::size_t shown = 0; shown < sizes.size(); ++shown) {
                if (sizes[shown] == 0) continue;
                double& finest = densities[slot.attachments[shown].markup];
                // Rounded up to twentieths: density 2 at size 0.83 is 33.2 twentieths, so 34, or
                // 1.7. The 0.01 stops a rounding error just above a whole number from costing a
                // step. Markup that several slots share keeps the finest density.
                finest = std::max(finest,
                                  std::ceil(20 * density * std::min(sizes[shown], greatest_magnification) - 0.01) / 20);
            }
        }
    }

    // The coloured slots must match rig.slots slot for slot and picture for picture. The default
    // skin is known by its address, so it has to be given rig.slots itself; a copy would lose
    // every picture, as none would differ from the plain markup.
    json skin(const std::string& name, const std::vector<Slot>& coloured) {
        json attachments = json::object();
        for (const int slot : slots) {
            for (std::size_t index = 0; index < coloured[slot].attachments.size(); ++index) {
                const auto& [attachment, markup] = coloured[slot].attachments[index];
                const std::string& plain = rig.slots[slot].attachments[index].markup;
                if (!densities.contains(plain) || (&coloured != &rig.slots && markup == plain)) continue;
                const auto* region = page.add(markup, densities.at(plain));
                if (!region) continue;
                const Rect& box = region->box;
                attachments[coloured[slot].name][attachment] = {{"path", region->name},
                                                                {"x", rounded(box.centre().x)},
                                                                {"y", rounded(-box.centre().y)},
                                                                {"width", rounded(box.width())},
                                                                {"height", rounded(box.height())}};
                if (attachment_at(performance.setup, slot) == static_cast<int>(index)) cover(slot, box);
            }
        }
        return {{"name", name}, {"attachments", attachments}};
    }

    // Widens the box by a picture of the set-up pose. All four corners are carried over, since a
    // turned part can have any of them outermost. A fully transparent picture takes no room.
    void cover(int slot, const Rect& box) {
        if (colour_at(performance.setup, slot)[3] == 0) return;
        const Matrix world = world_of(rig, performance.setup, rig.slots[slot].part);
        for (const Vec2 corner :
             {box.top_left(), {box.right, box.top}, {box.left, box.bottom}, {box.right, box.bottom}}) {
            setup_box = setup_box.value_or(Rect::at(world.apply(corner), {})).including(world.apply(corner));
        }
    }

    json header() const {
        const Rect box = rig.box.value_or(setup_box.value_or(Rect{}));
        // With y turned over, the lower edge has the least y: a box from -200 down to 10 gives y
        // -10 and height 210.
        return {{"x", rounded(box.left)},
                {"y", rounded(-box.bottom)},
                {"width", rounded(box.width())},
                {"height", rounded(box.height())}};
    }

    json bone(int part) const {
        const PartState& setup = performance.setup.parts[part];
        json bone{{"name", rig.parts[part].bone_name}};
        if (part != root_part) bone["parent"] = rig.parts[rig.parts[part].parent].bone_name;
        put(bone, "x", setup.position.x, 0);
        put(bone, "y", -setup.position.y, 0);
        put(bone, "rotation", -setup.turn, 0);
        put(bone, "scaleX", setup.scale.x, 1, 10000);
        put(bone, "scaleY", setup.scale.y, 1, 10000);
        return bone;
    }

    json attachment_name(int slot, int attachment) const {
        return attachment == none ? json() : json(rig.slots[slot].attachments[attachment].name);
    }

    json slot_setup(int slot) const {
        json setup{{"name", rig.slots[slot].name}, {"bone", rig.parts[rig.slots[slot].part].bone_name}};
        if (const int shown = attachment_at(performance.setup, slot); shown != none)
            setup["attachment"] = attachment_name(slot, shown);
        if (const auto colour = colour_text(colour_at(performance.setup, slot)); colour != "ffffffff")
            setup["color"] = colour;
        return setup;
    }

    // A bone cannot change its parent, so a part that is carried is keyed to wherever that takes it.
    PartState seen_from_parent(const Moment& moment, int part) const {
        PartState state = moment.parts[part];
        if (state.carrier == none) return state;
        const Matrix local = world_of(rig, moment, rig.parts[part].parent).inverse() * world_of(rig, moment, part);
        state.position = local.origin;
        // A mirroring is put on the x scale alone, so the y scale is never negative, and the turn
        // is taken from the x axis with that sign undone.
        state.scale = {length(local.x_axis) * (local.determinant() < 0 ? -1 : 1), length(local.y_axis)};
        state.turn = -direction({}, local.x_axis * sign(state.scale.x));
        // What the angle between the axes has beyond a right angle, brought within half a turn
        // either way so that 360 reads as 0.
        state.shear = std::remainder(-direction({}, local.y_axis) - 90 - state.turn, 360);
        return state;
    }

    template <class Fill>
    static void add_timeline(json& timelines, const char* kind, const Samples& samples, const Sample& resting,
                             const KeyLimits& limits, Fill fill) {
        const auto frames = key_frames(samples, resting, limits);
        for (const auto [frame, eases] : frames) {
            // A lone key holds throughout, so it can stand at the start, where it needs no time.
            json key = key_at(frames.size() == 1 ? 0 : frame);
            // Hidden frames have no sample, so key_frames must choose none of them.
            fill(key, *samples[frame]);
            if (eases) key.update({{"curve", 0.33}, {"c3", 0.67}});
            timelines[kind].push_back(std::move(key));
        }
    }

    json bone_timelines(const Frames& take, int part) const {
        const PartState& setup = performance.setup.parts[part];
        Samples turns(take.size()), moves(take.size()), scales(take.size()), shears(take.size());
        double angle = 0;
        for (std::size_t frame = 0; frame < take.size(); ++frame) {
            if (!is_shown(rig, take[frame], part)) continue;
            const PartState state = seen_from_parent(take[frame], part);
            // Adds the shorter difference to a running angle, so that turns go on past half a
            // circle: after 170, a reading of -170 gives 190 and not a spin back. This holds while
            // a part turns less than 180 degrees from one frame to the next.
            angle += std::remainder(setup.turn - state.turn - angle, 360);
            turns[frame] = {angle};
            // Keys are relative to the set-up pose: differences for places and ratios for scales,
            // so a set-up scale must not be 0.
            moves[frame] = {state.position.x - setup.position.x, setup.position.y - state.position.y};
            scales[frame] = {state.scale.x / setup.scale.x, state.scale.y / setup.scale.y};
            shears[frame] = {0, -state.shear};
        }

        const auto pair = [](double usual, double precision) {
            return [=](json& key, const Sample& value) {
                put(key, "x", value[0], usual, precision);
                put(key, "y", value[1], usual, precision);
            };
        };
        const Leeway leeway = leeway_of(rig.parts[part]);
        json timelines;
        add_timeline(timelines, "rotate", turns, {}, {leeway.angle, widest_turn},
                     [](json& key, const Sample& value) { put(key, "angle", value[0], 0); });
        add_timeline(timelines, "translate", moves, {}, {leeway.distance}, pair(0, 10));
        add_timeline(timelines, "scale", scales, {1, 1}, {leeway.scale}, pair(1, 1000));
        add_timeline(timelines, "shear", shears, {}, {leeway.angle}, pair(0, 10));
        return timelines;
    }

    json slot_timelines(const Frames& take, int slot) const {
        json timelines;
        Samples colours(take.size());
        // Starts from the set-up pose, so that a slot which never departs from it gets no
        // attachment keys.
        int shown = attachment_at(performance.setup, slot);
        for (int frame = 0; frame < std::ssize(take); ++frame) {
            if (is_shown(rig, take[frame], rig.slots[slot].part)) colours[frame] = colour_at(take[frame], slot);
            if (attachment_at(take[frame], slot) == shown) continue;
            shown = attachment_at(take[frame], slot);
            json key = key_at(frame);
            key["name"] = attachment_name(slot, shown);
            timelines["attachment"].push_back(std::move(key));
        }
        add_timeline(timelines, "color", colours, colour_at(performance.setup, slot),
                     {leeway_of(rig.parts[rig.slots[slot].part]).colour},
                     [](json& key, const Sample& value) { key["color"] = colour_text(value); });
        return timelines;
    }

    json order_timeline(const Frames& take) const {
        json keys;
        for (int frame = 0; frame < std::ssize(take); ++frame) {
            if (take[frame].order == (frame == 0 ? rig.order : take[frame - 1].order)) continue;
            std::vector<int> order = take[frame].order;
            // Offsets count places among this file's slots alone.
            std::erase_if(order, [&](int slot) { return std::ranges::find(slots, slot) == slots.end(); });
            json key = key_at(frame);
            for (int place = 0; const int slot : slots) {
                // For slots a, b, c drawn as c, a, b the offsets are 1, 1 and -2. A key without
                // offsets brings back the set-up order.
                const auto offset = std::ranges::find(order, slot) - order.begin() - place++;
                if (offset != 0) key["offsets"].push_back({{"slot", rig.slots[slot].name}, {"offset", offset}});
            }
            keys.push_back(std::move(key));
        }
        return keys;
    }

    json animation(const Frames& take) const {
        json animation = json::object();
        for (const int part : bones) {
            if (json keys = bone_timelines(take, part); !keys.empty())
                animation["bones"][rig.parts[part].bone_name] = std::move(keys);
        }
        for (const int slot : slots) {
            if (json keys = slot_timelines(take, slot); !keys.empty())
                animation["slots"][rig.slots[slot].name] = std::move(keys);
        }
        if (json keys = order_timeline(take); !keys.empty()) animation["drawOrder"] = std::move(keys);

        // An animation lasts until its last key, so one is put at the very end.
        json& ending = animation["bones"]["root"]["shear"];
        // The last shear key is copied so that its value holds to the end, and only its time
        // changes. Where there is none, an empty key stands for no shear.
        json last = ending.empty() ? json::object() : ending.back();
        last.update(key_at(static_cast<int>(take.size()) - 1));
        ending.push_back(std::move(last));
        return animation;
    }

    const Rig& rig;
    const Performance& performance;
    std::vector<int> bones;
    std::vector<int> slots;                   // back to front
    std::map<std::string, double> densities;  // by markup, of the pictures that are needed
    AtlasPage page;
    std::optional<Rect> setup_box;
};

}  // namespace

void write_skeleton(const Rig& rig, const Performance& performance, int file, const fs::path& out) {
    // Each file gets a fresh writer, so files share neither page nor densities.
    SkeletonWriter(rig, performance, file).write(out / rig.files[file]);
}

}  // namespace corvantis::rigs
