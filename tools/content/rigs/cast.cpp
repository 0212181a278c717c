/*
 * Turns the declaration lines of a script into the parts, slots, layers, links, streams and
 * vehicles of a rig. The constructor gathers the words that the script mentions, since figures are
 * cut according to them, and adds the root before anything that hangs from it. declare then hands
 * each line to its handler, which usually reads a Casting from the options, adds parts and slots,
 * and lets settle_order move the new slots. Things refer to each other by index into the rig's
 * vectors, and a name has to be declared before another line can use it. Movement implied by the
 * drawings is gathered in life as further script lines.
 */
#include "rigs/cast.h"

#include <fmt/format.h>

#include <algorithm>

#include "frame/words.h"
#include "pictures/repeat.h"

namespace corvantis::rigs {
namespace {

// The trailing space matters: rows, streams and links append their own keywords directly to this
// string.
const std::string part_keywords =
    "at scale turn flip on behind over hidden alpha tint swap haze show hide color density parallax calm bare ";

constexpr double most_copies = 600;
constexpr double spinner_radius = 45;  // what turns with a vehicle's travel does so like a wheel of this size
constexpr double wind_wavelength = 520;
const std::string exhaust_puff = "shared/effects.svg#exhaust-puff";

const std::string& name_on(const Line& line) {
    if (line.words.size() < 2) throw line.error(cat(line.words[0], " wants a name"));
    return line.words[1];
}

// Fractions are cut off, so 2.5 copies become 2.
std::size_t count_from(const Line& line, double number) {
    if (number < 1 || number > most_copies) throw line.error(cat("there can be 1 to ", most_copies, " copies"));
    return static_cast<std::size_t>(number);
}

const Words& pictures_in(const Options& options) {
    if (options.plain().empty()) throw options.line.error(cat(options.line.words[0], " wants a picture"));
    return options.plain();
}

// "heart=#a" is called heart, and "#a" or "b.svg#a" is called a.
std::string attachment_name(const std::string& picture) {
    if (const auto equals = picture.find('='); equals != std::string::npos) return picture.substr(0, equals);
    return picture.substr(picture.find('#') + 1);
}

Repeat repeat_from(const Options& options) {
    auto counts = options.numbers("repeat", 1, 2);
    // A lone "repeat 5" means 5 columns and 1 row. The limit applies to the product: 30 by 20 is
    // 600 and passes, 31 by 20 is 620 and throws.
    counts.resize(2, 1);
    count_from(options.line, counts[0] * counts[1]);
    auto jitter = options.numbers("jitter", 1, 4);
    jitter.resize(4);
    return {.columns = static_cast<int>(counts[0]),
            .rows = static_cast<int>(counts[1]),
            .step = options.pair("step"),
            .row_step = options.pair("row-step"),
            .row_scale = options.number("row-scale", 1),
            .scatter = options.pair("scatter"),
            .jitter = {jitter[0], jitter[1]},
            .jitter_turn = jitter[2],
            .jitter_scale = jitter[3],
            .seed = static_cast<std::uint64_t>(std::abs(options.number("seed", 0)))};
}

PartState state_from(const Options& options) {
    PartState state{
        .turn = options.number("turn", 0), .alpha = options.number("alpha", 1), .shown = !options.flag("hidden")};
    // With a single number, front and back are the same element, so it scales both axes.
    if (const auto scale = options.numbers("scale", 1, 2); !scale.empty()) state.scale = {scale.front(), scale.back()};
    if (state.scale.x == 0 || state.scale.y == 0)
        throw options.line.error("a part of no size should be hidden instead");
    // Flipping comes after the scale is read, so "scale 2 flip" gives -2, 2 whichever order the
    // words have.
    if (options.flag("flip")) state.scale.x = -state.scale.x;
    if (const auto tint = options.word("tint")) state.tint = tint_from(options.line, *tint);
    return state;
}

void vary(Variation& variation, const Options& options) {
    for (const auto* kind : {"swap", "haze", "show", "hide"}) {
        try {
            if (options.has(kind)) variation.add(kind, fmt::to_string(fmt::join(options.words(kind), " ")));
        } catch (const std::invalid_argument& error) {
            // Rethrown as an error of the line, so that the message can point into the script.
            throw options.line.error(error.what());
        }
    }
}

}  // namespace

// What a declaration says about the thing that it adds.
struct Cast::Casting {
    std::string part_name(const std::string& id) const { return prefix + id; }

    // Held by reference, so a casting must not outlive the line it was made from.
    const Line& line;
    Part top;
    std::string prefix;  // of its parts' names
    // Set when the line itself says where the thing goes; otherwise a figure that is no vehicle
    // takes its position from its drawing.
    bool placed = false;
    // Bones then drop the prefix, while the script still uses the full name.
    bool bare = false;
    bool calm = false;
    bool is_vehicle = false;
};

// Gives channels from 0 to 1: "#ff8000" becomes 1, 128 / 255 or about 0.5, and 0.
Tint tint_from(const Line& line, const std::string& word) {
    const auto rgb = parse_rgb(word);
    if (!rgb) throw line.error(cat("\"", word, "\" is not a #colour"));
    return {(*rgb >> 16) / 255.0, (*rgb >> 8 & 0xFF) / 255.0, (*rgb & 0xFF) / 255.0};
}

Easing easing_from(const Options& options) {
    const auto name = options.word("ease");
    if (name && !easing_named(*name)) throw options.line.error(cat("there is no easing \"", *name, "\""));
    return name ? easing_named(*name) : nullptr;
}

Cast::Cast(Rig& into, const Artwork& all, const std::string& path, const std::vector<Line>& script, Variation skin)
    : rig(into), artwork(all), skin_colours(std::move(skin)), art_files{with_extension(path, ".svg")} {
    for (const auto& line : script) {
        // Declarations and animations give names; they do not refer to any.
        const bool gives_name = line.words[0] == "part" || line.words[0] == "play" || line.words[0] == "loop";
        // A word can itself hold a list of names, so each is split again. Keywords and numbers end
        // up in the set too; figure_of picks out what starts with a casting's prefix.
        for (std::size_t index = gives_name ? 2 : 1; index < line.words.size(); ++index) {
            for (auto& word : words_of(line.words[index])) mentioned.insert(std::move(word));
        }
    }
    // Stands in for a script line when a part that no line declares causes an error.
    const Line start{path, 1, {"root"}};
    rig.files = {with_extension(path, ".json")};
    add_part({start}, {.name = "root"});
    add_own_drawing(path);
    // This comes after the drawing, which may already have a part called camera, and before any
    // declaration, because layer_for puts everything on the root while the rig has no camera.
    if (mentioned.contains("camera") && !names.contains("camera")) {
        rig.camera = add_part({start}, {.name = "camera", .parent = root_part});
    }
}

// Returns false for a line that is not a declaration and leaves it to the caller. An "art" line
// only widens the search for the lines after it, as pictures are looked up while each line is
// handled.
bool Cast::declare(const Line& line) {
    static const std::map<std::string, void (Cast::*)(const Line&)> declarations{
        {"part", &Cast::add_single},   {"vehicle", &Cast::add_vehicle}, {"row", &Cast::add_row},
        {"stream", &Cast::add_stream}, {"link", &Cast::add_link},       {"file", &Cast::start_file}};
    if (line.words[0] == "art") {
        for (const auto& name : std::span(line.words).subspan(1)) {
            art_files.push_back(file_named(artwork.sources, line, name));
        }
        return true;
    }
    const auto found = declarations.find(line.words[0]);
    if (found != declarations.end()) (this->*found->second)(line);
    return found != declarations.end();
}

void Cast::start_file(const Line& line) {
    const std::string path = (fs::path(rig.files[0]).parent_path() / (name_on(line) + ".json")).generic_string();
    // Only the first named file replaces the default one, so index 0 then means that file. The
    // path above has to be built before this, since it takes its folder from the entry being
    // cleared. Naming an earlier file again switches back to its index.
    if (!std::exchange(files_are_named, true)) rig.files.clear();
    file = static_cast<int>(std::ranges::find(rig.files, path) - rig.files.begin());
    if (file == std::ssize(rig.files)) rig.files.push_back(path);
}

void Cast::add_own_drawing(const std::string& path) {
    if (!artwork.sources.has(art_files[0])) return;
    const Line line{path, 1, {"part"}};
    const Part top{.name = "drawing", .parent = root_part, .variation = skin_colours};
    // The prefix stays empty, so the parts are called by their plain ids and every mentioned word
    // counts as a possible piece of the drawing.
    add_figure({.line = line, .top = top, .bare = true}, art_files[0]);
}

void Cast::add_single(const Line& line) {
    const Options options(line, 2, part_keywords);
    const Casting casting = casting_from(options);
    const std::size_t first_slot = rig.slots.size();
    // One picture is cut into a figure with joints. Several, or none, make a single part whose
    // slot holds them as alternatives.
    options.plain().size() == 1 ? add_figure(casting, options.plain()[0]) : add_flat(casting, options.plain());
    settle_order(options, first_slot);
}

void Cast::add_vehicle(const Line& line) {
    const Options options(line, 2, part_keywords);
    if (options.plain().size() != 1) throw line.error("vehicle wants a name and a key");
    Casting casting = casting_from(options);
    casting.is_vehicle = true;
    const std::size_t first_slot = rig.slots.size();
    const int part = add_figure(casting, cat("vehicles/", options.plain()[0], ".svg"));
    // Puffs need a part called exhaust in the drawing, and a calm vehicle has none.
    if (!casting.calm && names.contains(casting.part_name("exhaust"))) add_exhaust(casting, part);
    settle_order(options, first_slot);
}

void Cast::add_exhaust(const Casting& vehicle, int part) {
    // Taken from y because flipping makes x negative. At a scale of 0.5 the puffs travel -23, -42
    // instead of -46, -84.
    const double size = std::abs(rig.parts[part].setup.scale.y);
    Stream puffs{.from = {part_named(vehicle.line, vehicle.part_name("exhaust"))},
                 .by = Vec2{-46, -84} * size,
                 .life = 1.2,
                 .spread = Vec2{12, 8} * size,
                 .size = Vec2{0.3, 1.15},
                 .spin = -50,
                 .fades = true,
                 .easing = easing_named("out")};
    const std::string name = vehicle.part_name("puffs");
    for (int index = 0; index < 3; ++index) {
        const Part puff{.name = cat(name, ".", index),
                        .parent = rig.parts[part].parent,
                        .setup = {.scale = {size, size}, .shown = false},
                        .role = Role::in_stream};
        puffs.bits.push_back(add_flat({vehicle.line, puff}, {exhaust_puff}));
    }
    names[name] = puffs.bits;
    stream_names[name] = static_cast<int>(rig.streams.size());
    rig.streams.push_back(std::move(puffs));
    // Starts the stream as though the script had a "pour" line of its own.
    life.push_back({vehicle.line.file, vehicle.line.number, {"pour", name}});
}

void Cast::add_row(const Line& line) {
    const Options options(line, 2, part_keywords + "repeat step row-step row-scale scatter jitter seed");
    const Casting whole = casting_from(options);
    const Repeat repeat = repeat_from(options);
    const std::size_t first_slot = rig.slots.size();
    // With a step of 100, 8 columns and a scatter of 40, a lap is 840 long and starts 50 to the
    // left of the row's position.
    const double lap_length = repeat.step.x * repeat.columns + repeat.scatter.x;
    // Adding the slot count gives two rows with the same seed different dice, while an unchanged
    // script still seeds them the same way each time.
    Dice dice(repeat.seed + first_slot);

    std::vector<int> copies;
    for (const auto& copy : repeat.copies(pictures_in(options).size())) {
        Casting casting = whole;
        Part& top = casting.top;
        top.name = cat(whole.top.name, ".", copies.size());
        top.setup.position += copy.offset;
        top.setup.turn += copy.turn;
        top.setup.scale = top.setup.scale * copy.scale;
        top.role = Role::in_row;
        // The second term makes copies lag by their distance to the right: 260 units further on is
        // 0.5 less phase. The dice term breaks up the regularity.
        top.phase = dice.fraction() / 5 - top.setup.position.x / wind_wavelength;
        top.lap = {whole.top.setup.position.x - repeat.step.x / 2, lap_length};
        // Each copy has its own prefix, so the crown of the fourth tree is "tree.3.crown".
        casting.prefix = top.name + ".";
        casting.placed = true;
        copies.push_back(add_figure(casting, options.plain()[copy.choice]));
    }
    // The row's name stands for all its copies together, and "tree.3" for one of them.
    if (!names.emplace(whole.top.name, copies).second) throw line.error(cat(whole.top.name, " is there already"));
    settle_order(options, first_slot);
}

void Cast::add_stream(const Line& line) {
    const Options options(line, 2, part_keywords + "from to by count life arc spread mouth size spin fade ease");
    // The comparison holds when both or neither are given, so exactly one of to and by is
    // accepted.
    if (!options.has("from") || options.has("to") == options.has("by")) {
        throw line.error("a stream wants from, and either to or by");
    }
    Stream stream{.from = place(line, options.words("from")),
                  .by = options.pair("by"),
                  .life = std::max(0.1, options.number("life", Stream{}.life)),
                  .arc = options.number("arc", 0),
                  .spread = options.pair("spread"),
                  .mouth = options.pair("mouth"),
                  .spin = options.number("spin", 0),
                  .fades = options.flag("fade"),
                  .easing = options.has("ease") ? easing_from(options) : easing_named("linear")};
    if (options.has("to")) stream.to = place(line, options.words("to"));
    if (const auto size = options.numbers("size", 1, 2); !size.empty()) stream.size = {size.front(), size.back()};

    Casting casting = casting_from(options);
    casting.top.setup.shown = false;
    casting.top.role = Role::in_stream;
    const std::size_t first_slot = rig.slots.size();
    const Words& pictures = pictures_in(options);
    // Pictures are dealt out in turn: with 3 pictures, bits 0, 3, 6 and 9 show the first.
    for (std::size_t index = 0; index < count_from(line, options.number("count", 10)); ++index) {
        casting.top.name = cat(name_on(line), ".", index);
        stream.bits.push_back(add_flat(casting, {pictures[index % pictures.size()]}));
    }
    if (!names.emplace(name_on(line), stream.bits).second) throw line.error(cat(name_on(line), " is there already"));
    stream_names[name_on(line)] = static_cast<int>(rig.streams.size());
    rig.streams.push_back(std::move(stream));
    settle_order(options, first_slot);
}

void Cast::add_link(const Line& line) {
    const Options options(line, 2, part_keywords + "from to");
    const std::size_t first_slot = rig.slots.size();
    const int part = add_flat(casting_from(options), pictures_in(options));
    rig.links.push_back({part, place(line, options.words("from")), place(line, options.words("to"))});
    settle_order(options, first_slot);
}

// Reads what the declarations have in common. It may add a layer, and so a part, but never a slot,
// which is why handlers can count the slots before or after calling it.
Cast::Casting Cast::casting_from(const Options& options) {
    const Line& line = options.line;
    Part top{.name = name_on(line), .setup = state_from(options), .variation = skin_colours};
    top.density = options.number("density", 0);
    vary(top.variation, options);
    if (const auto colour = options.word("color")) {
        // Called only for its check; the result is dropped, and the colour goes through the
        // variation before it becomes the pen.
        tint_from(line, *colour);
        top.pen = cat("color=\"", top.variation.paint(*colour), "\"");
    }

    const auto parent = options.word("on");
    top.parent = parent ? part_named(line, *parent) : layer_for(options.number("parallax", 1));
    // What is put on a vehicle hangs from its body instead, the part that sits on the springs.
    for (const auto& vehicle : rig.vehicles) {
        if (vehicle.part == top.parent) top.parent = vehicle.body;
    }
    // Positions are written in the parent's drawing and stored relative to its pivot: at 120, 80
    // with a pivot of 100, 50 gives 20, 30.
    if (options.has("at")) top.setup.position = options.pair("at") - rig.parts[top.parent].pivot;
    return {line, top, top.name + ".", options.has("at") || parent, options.flag("bare"), options.flag("calm")};
}

// Finds the layer with exactly this parallax or makes one. Without a camera the number is ignored.
int Cast::layer_for(double parallax) {
    if (rig.camera == none) return root_part;
    const auto found = std::ranges::find(rig.layers, parallax, &Layer::parallax);
    if (found != rig.layers.end()) return found->part;
    const Line nowhere;
    rig.layers.push_back(
        {add_part({nowhere}, {.name = cat("layer~", rig.layers.size()), .parent = root_part}), parallax});
    return rig.layers.back().part;
}

int Cast::add_part(const Casting& casting, Part part) {
    const int index = static_cast<int>(rig.parts.size());
    // A bare "car.door" has the bone "door" but is still found as "car.door" in names. Both the
    // bone and the full name have to be unique.
    const bool loses_prefix = casting.bare && part.name.starts_with(casting.prefix);
    part.bone_name = part.name.substr(loses_prefix ? casting.prefix.size() : 0);
    part.file = file;
    // The first part of a figure owns itself; add_joints has already set the owner of the others.
    if (part.owner == none) part.owner = index;
    if (std::ranges::find(rig.parts, part.bone_name, &Part::bone_name) != rig.parts.end() ||
        !names.emplace(part.name, std::vector{index}).second) {
        throw casting.line.error(cat(part.bone_name, " is there already"));
    }
    rig.parts.push_back(std::move(part));
    return index;
}

void Cast::add_slot(const Casting& casting, int part, std::vector<Attachment> attachments) {
    const int index = static_cast<int>(rig.slots.size());
    Part& painted = rig.parts[part];
    const std::string name = painted.slot == none ? painted.bone_name : cat(painted.bone_name, "~", index);
    // A part remembers its first slot, and that is the one attachment_for changes. Later slots get
    // a name such as "door~7".
    if (painted.slot == none) painted.slot = index;
    // Of what a vehicle hides, the rooms ask only for its loads.
    const bool is_load = !attachments.empty() && !attachments[0].name.empty();
    const bool keeps_all = casting.bare && (is_load || !casting.is_vehicle);
    for (auto& attachment : attachments) {
        if (attachment.name.empty()) attachment.name = name;
    }
    rig.slots.push_back({name, part, file, std::move(attachments), keeps_all});
    // Every slot is entered in the order exactly once, at the front. settle_order relies on this
    // to find the new ones at the end.
    rig.order.push_back(index);
}

int Cast::add_flat(const Casting& casting, const Words& pictures) {
    const int part = add_part(casting, casting.top);
    std::vector<Attachment> attachments;
    for (const auto& picture : pictures) attachments.push_back(flat_attachment(casting.line, picture, casting.top));
    // The slot is made even without pictures, so that attachment_for can add some later.
    if (pictures.empty()) rig.parts[part].setup.attachment = none;
    add_slot(casting, part, std::move(attachments));
    // Replaces what add_slot worked out, which depends on the casting and not on the number of
    // pictures.
    rig.slots.back().keeps_all = pictures.size() > 1;
    return part;
}

int Cast::add_figure(const Casting& casting, const std::string& picture) {
    const Figure& figure = figure_of(casting, picture);
    const int first = static_cast<int>(rig.parts.size());
    add_joints(casting, figure, first);
    // Copied on purpose: the attachments are moved out below, and the figure is shared with later
    // castings of the same picture.
    for (auto paint : figure.paints) {
        // Naming the sole attachment after its picture lets attachment_for recognise that picture
        // later instead of adding it twice.
        const bool is_the_picture = paint.joint == 0 && rig.parts[first].slot == none && paint.attachments.size() == 1;
        if (is_the_picture && picture.find('#') != std::string::npos)
            paint.attachments[0].name = attachment_name(picture);
        add_slot(casting, first + paint.joint, std::move(paint.attachments));
    }
    bring_to_life(casting, figure, first);
    return first;
}

// A picture is cut into its figure once for each way the rooms name its pieces.
const Figure& Cast::figure_of(const Casting& casting, const std::string& picture) {
    FigureRequest request{
        find_picture(casting.line, picture), casting.top.variation, casting.top.pen, {}, casting.is_vehicle};
    for (const auto& word : mentioned) {
        // With the prefix "car.", a mention of "car.door" asks for the piece "door".
        if (word.starts_with(casting.prefix)) request.named.insert(word.substr(casting.prefix.size()));
    }
    const std::string key =
        fmt::format("{} {} {} {}", picture, request.variation.text(), request.pen, fmt::join(request.named, ","));
    // The markup joins the rig's sources only when the picture is first cut this way.
    if (!figures.contains(key))
        rig.sources += figures.emplace(key, split_figure(artwork, request)).first->second.markup;
    return figures.at(key);
}

// Adds one part per joint in the same order, so joint n of the figure is part first + n.
// add_figure and bring_to_life count on that.
void Cast::add_joints(const Casting& casting, const Figure& figure, int first) {
    for (const auto& joint : figure.joints) {
        Part part = casting.top;
        if (joint.parent == none) {
            if (!casting.placed && !casting.is_vehicle) part.setup.position = joint.pivot;
        } else {
            part.name = casting.part_name(joint.id);
            // Joints that share an id become "leg", "leg_2" and "leg_3".
            for (int twin = 2; names.contains(part.name); ++twin)
                part.name = casting.part_name(cat(joint.id, "_", twin));
            part.parent = first + joint.parent;
            part.owner = first;
            // Starts from a fresh state, so the turn, scale and tint of the casting stay with the
            // first part. A pivot of 60, 40 under one of 50, 10 gives the position 10, 30.
            part.setup = {.position = joint.pivot - figure.joints[joint.parent].pivot, .shown = !joint.hidden};
            part.wheel_radius = joint.wheel_radius;
        }
        part.pivot = joint.pivot;
        part.setup.attachment = joint.attachment;
        add_part(casting, std::move(part));
    }
}

void Cast::bring_to_life(const Casting& casting, const Figure& figure, int first_part) {
    // Registered even when calm, because casting_from needs the vehicle to find its body.
    if (casting.is_vehicle) rig.vehicles.push_back({first_part, first_part + sprung_joint});
    if (casting.calm) return;
    for (int index = first_part; const auto& joint : figure.joints) {
        const int part = index++;
        const Words motion = words_of(joint.motion);
        if (joint.id.starts_with("eye"))
            life.push_back({casting.line.file, casting.line.number, {"blink", rig.parts[part].name}});
        // On a vehicle, a motion of a single word is recorded on the part or the vehicle instead
        // of becoming a line in life. One with more words is treated as it is elsewhere.
        if (casting.is_vehicle && motion.size() == 1) {
            if (motion[0] == "spin" && joint.wheel_radius == 0) rig.parts[part].wheel_radius = spinner_radius;
            if (motion[0] == "sway") rig.vehicles.back().swaying.push_back(part);
            if (motion[0] == "bob") rig.vehicles.back().bobbing.push_back(part);
        } else if (!motion.empty()) {
            Line& line = life.emplace_back(Line{casting.line.file, casting.line.number, motion});
            // The part's name goes in after the verb: "sway 5" on "tree.crown" becomes "sway
            // tree.crown 5".
            line.words.insert(line.words.begin() + 1, rig.parts[part].name);
        }
    }
}

// New slots are in front of all others unless the line asks otherwise.
void Cast::settle_order(const Options& options, std::size_t first_new_slot) {
    const bool behind = options.has("behind");
    if (!behind && !options.has("over")) return;
    const auto others = parts_named(options.line, *options.word(behind ? "behind" : "over"));
    const auto old_end = rig.order.begin() + static_cast<std::ptrdiff_t>(first_new_slot);
    auto place = old_end;
    int other_file = none;
    // For behind, the search stops at the rearmost slot that matches; for over, it runs on to the
    // frontmost. Slots of parts within the named ones count as well.
    for (auto at = rig.order.begin(); at != old_end && !(behind && other_file != none); ++at) {
        if (std::ranges::none_of(others, [&](int other) { return rig.is_within(rig.slots[*at].part, other); }))
            continue;
        place = behind ? at : at + 1;
        other_file = rig.slots[*at].file;
    }
    if (other_file == none) throw options.line.error("that part shows nothing to lie behind or over");
    // The moved slots and their parts go to the file of the slot they now lie next to.
    for (auto at = old_end; at != rig.order.end(); ++at)
        rig.slots[*at].file = rig.parts[rig.slots[*at].part].file = other_file;
    // With old slots 0 1 2 and new slots 3 4, behind 1 gives 0 3 4 1 2, and over 1 gives 0 1 3 4
    // 2.
    std::rotate(place, old_end, rig.order.end());
}

SvgNode Cast::find_picture(const Line& line, const std::string& picture) const {
    try {
        // Without an equals sign find returns npos, and adding 1 wraps to 0, so the whole text is
        // used.
        return artwork.find(picture.substr(picture.find('=') + 1), art_files);
    } catch (const UnknownArt& error) {
        throw line.error(error.what());
    }
}

Attachment Cast::flat_attachment(const Line& line, const std::string& picture, const Part& part) {
    // The word "flat" keeps whole pictures apart from the cut figures in the same map.
    const std::string key = cat("flat ", picture, " ", part.variation.text(), part.pen);
    if (!figures.contains(key)) {
        figures[key].markup = whole_picture(artwork, {find_picture(line, picture), part.variation, part.pen});
        rig.sources += figures[key].markup;
    }
    return {attachment_name(picture), figures[key].markup};
}

int Cast::attachment_for(const Line& line, int part, const std::string& picture) {
    if (picture == "none") return none;
    if (rig.parts[part].slot == none) throw line.error(cat(rig.parts[part].name, " has no picture to change"));
    auto& attachments = rig.slots[rig.parts[part].slot].attachments;
    // Matching is by attachment name alone. A picture that is not there yet is appended, and the
    // index found is then already its place.
    const auto index =
        std::ranges::find(attachments, attachment_name(picture), &Attachment::name) - attachments.begin();
    if (index == std::ssize(attachments)) attachments.push_back(flat_attachment(line, picture, rig.parts[part]));
    return static_cast<int>(index);
}

std::vector<int> Cast::parts_named(const Line& line, const std::string& list) const {
    // A set, so a part matched by several patterns is returned once, in ascending order.
    std::set<int> found;
    for (const auto& pattern : words_of(list)) {
        bool matched = false;
        const auto take = [&](const std::vector<int>& parts) {
            found.insert(parts.begin(), parts.end());
            matched = true;
        };
        if (const auto exact = names.find(pattern); exact != names.end()) take(exact->second);
        // A star stays within one level, so that "tree*" does not also move each tree's crown.
        for (const auto& [name, parts] : pattern.find('*') == std::string::npos ? decltype(names){} : names) {
            if (matches_glob(pattern, name) && std::ranges::count(name, '.') == std::ranges::count(pattern, '.'))
                take(parts);
        }
        // Each pattern has to match something, even when others in the list do.
        if (!matched) throw line.error(cat("there is no part \"", pattern, "\""));
    }
    return {found.begin(), found.end()};
}

int Cast::part_named(const Line& line, const std::string& name) const {
    const auto parts = parts_named(line, name);
    if (parts.size() != 1) throw line.error(cat("\"", name, "\" is several parts, and one is wanted"));
    return parts[0];
}

// Stars cross dots here, unlike in parts_named, and a stream matched by two patterns is listed
// twice.
std::vector<int> Cast::streams_named(const Line& line, const std::string& list) const {
    std::vector<int> found;
    for (const auto& pattern : words_of(list)) {
        const std::size_t before = found.size();
        for (const auto& [name, stream] : stream_names) {
            if (matches_glob(pattern, name)) found.push_back(stream);
        }
        if (found.size() == before) throw line.error(cat("there is no stream \"", pattern, "\""));
    }
    return found;
}

Place Cast::place(const Line& line, const Words& words) const {
    if (words.empty() || words.size() > 3) throw line.error("a place is X Y, or a part and perhaps an offset");
    // A first word that is not a number names a part. Missing coordinates are 0, so "lamp 5" is 5,
    // 0 from the lamp.
    const bool on_part = !number_from(words[0]);
    const auto coordinate = [&](std::size_t index) { return index < words.size() ? line.number_in(words[index]) : 0; };
    if (on_part) return {part_named(line, words[0]), {coordinate(1), coordinate(2)}};
    // Bare coordinates belong to the layer with parallax 1, or to the root while there is no such
    // layer; none is made here.
    const auto scene = std::ranges::find(rig.layers, 1.0, &Layer::parallax);
    return {scene == rig.layers.end() ? root_part : scene->part, {coordinate(0), coordinate(1)}};
}

}  // namespace corvantis::rigs
