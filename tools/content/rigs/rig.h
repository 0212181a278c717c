#pragma once

#include <array>
#include <memory>
#include <utility>

#include "pictures/variation.h"
#include "rigs/easing.h"
#include "rigs/matrix.h"
#include "rigs/script.h"

// A rig as read: its parts, what they show, and the motions of its animations. Parts and slots are known by their
// index.
namespace corvantis::rigs {

inline constexpr int none = -1;
inline constexpr int root_part = 0;

using Tint = std::array<double, 3>;

// A part at one moment, measured from its parent. Angles are clockwise.
struct PartState {
    Matrix matrix() const { return {rotated({scale.x, 0}, -turn), rotated({0, scale.y}, -turn - shear), position}; }

    Vec2 position;
    double turn = 0;
    Vec2 scale{1, 1};
    double shear = 0;
    double alpha = 1;
    Tint tint{1, 1, 1};
    bool shown = true;
    int attachment = 0;  // of the part's own slot
    double rolled = 0;   // how far its wheels have gone without it moving
    int carrier = none;  // stands in for the parent while the part is attached to it
    Matrix grip;         // where the parent seems to be, seen from the carrier
};

// The more there are of a thing, the less exactly each needs to move.
enum class Role { single, in_row, in_stream };

struct Part {
    std::string name;       // in the rig
    std::string bone_name;  // in the skeleton
    int parent = none;
    int owner = none;  // the part at the top of its drawing
    int file = 0;
    int slot = none;  // its first one
    Vec2 pivot;       // in its drawing
    PartState setup;
    Variation variation;
    std::string pen;  // the attributes that its pictures inherit
    double density = 0;
    double wheel_radius = 0;
    Role role = Role::single;
    double phase = 0;  // keeps the copies of a row from moving as one
    Vec2 lap;          // the left end and the length of the row that it scrolls round in
    bool scrolls = false;
};

struct Attachment {
    std::string name;
    std::string markup;  // drawn about the part's pivot
};

struct Slot {
    std::string name;
    int part = 0;
    int file = 0;
    std::vector<Attachment> attachments;
    bool keeps_all = false;  // the game may ask for an attachment that no animation shows
};

// A point of a part, or of the scene.
struct Place {
    int part = none;
    Vec2 offset;
};

struct Stream {
    std::vector<int> bits;
    Place from;
    std::optional<Place> to;
    Vec2 by;
    double life = 0.8;
    double arc = 0;
    Vec2 spread;
    Vec2 mouth;
    Vec2 size{1, 1};  // at the start and at the end
    double spin = 0;
    bool fades = false;
    Easing easing = nullptr;
};

struct Link {
    int part = 0;
    Place from;
    Place to;
};

struct Vehicle {
    int part = 0;
    int body = 0;  // all that rides on the springs
    std::vector<int> swaying;
    std::vector<int> bobbing;
};

// What the camera's moves slide.
struct Layer {
    int part = 0;
    double parallax = 1;
};

struct Verb;

struct Motion {
    enum class Aim { to, by, onto };

    Line line;
    const Verb* verb = nullptr;
    std::vector<int> targets;     // parts, or streams for a pour
    std::optional<double> start;  // seconds
    std::optional<double> end;
    std::vector<double> values;
    Aim aim = Aim::to;
    Place place;
    Easing easing = nullptr;
    double arc = 0;
    std::optional<double> every;
    std::optional<double> times;
    double phase = 0;
    double sides = 1;
    std::optional<Place> when;
    std::optional<double> stagger;
    std::optional<double> lasts;
    Tint tint{1, 1, 1};
    std::map<int, int> attachments;  // what each target becomes
    std::vector<int> others;         // the carrier, or what the target is layered against
    bool behind = false;
    bool is_constant = false;  // part of every animation
};

struct Animation {
    Line line;
    std::string name;
    int frames = 0;
    bool loops = false;
    int follows = none;  // the animation whose end it starts from
    std::vector<Motion> motions;
    bool parks = false;  // it ends with the engines off and the wheels as they began, so that it can be stopped there
};

// How long before its end an animation that parks has come to rest.
inline constexpr int parked_frames = 3;

struct Rig {
    bool is_within(int part, int ancestor) const {
        while (part != none && part != ancestor) part = parts[part].parent;
        return part == ancestor;
    }

    std::vector<std::string> files;  // paths of the skeletons
    std::string backdrop;
    double density = 2;
    std::optional<Rect> box;

    std::vector<Part> parts;  // parents first
    std::vector<Slot> slots;
    std::vector<int> order;  // of the slots, back to front
    std::vector<Stream> streams;
    std::vector<Link> links;
    std::vector<Vehicle> vehicles;
    int camera = none;
    std::vector<Layer> layers;

    // For each skin, the same slots in its colours.
    std::vector<std::pair<std::string, std::vector<Slot>>> skins;
    std::vector<Motion> constant_motions;
    std::vector<Animation> animations;

    std::string sources;  // the text of everything that went into it
};

}  // namespace corvantis::rigs
