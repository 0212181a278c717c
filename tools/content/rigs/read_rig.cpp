/*
 * Builds a Rig from the text of a script. The script is first flattened into lines; a RigReader
 * then offers each line to its cast as a declaration, next takes it as a setting, and reads what
 * is left in order as animations and motions. Motions name parts and earlier animations by index,
 * so those must be there before a motion or a "from" is read. For each skin the same lines are
 * read once more with its colours, and only the slots of that reading are kept.
 */
#include "rigs/read_rig.h"

#include <fmt/format.h>

#include <algorithm>

#include "frame/words.h"
#include "rigs/cast.h"
#include "rigs/verbs.h"

namespace corvantis::rigs {
namespace {

constexpr double longest_animation = 120;
// The blank at the end matters, as the verb's own keywords are joined straight on to this.
constexpr std::string_view timing_keywords = "ease when stagger for ";

// "0.5" or "0.5-2". False if the word is no time.
bool read_time(const std::string& word, Motion& motion) {
    const auto dash = word.find('-');
    // Without a dash the whole word is tried. A word that does not start with a number leaves the
    // start empty, and the caller then takes it for the verb.
    motion.start = number_from(word.substr(0, dash));
    if (!motion.start || dash == std::string::npos) return motion.start.has_value();
    // Once the front is a number the word has to be a time, so a bad end is an error and not a
    // verb.
    motion.end = motion.line.number_in(word.substr(dash + 1));
    if (*motion.end < *motion.start) throw motion.line.error("this ends before it starts");
    return true;
}

// Keeps "not given" apart from a given 0, so that the verb can fall back on a value of its own.
std::optional<double> optional_number(const Options& options, std::string_view keyword) {
    return options.has(keyword) ? std::optional(options.number(keyword, 0)) : std::nullopt;
}

class RigReader {
public:
    // Does all the reading, so the rig is complete once the reader is built. A bad line throws
    // from here.
    RigReader(const Artwork& artwork, const std::string& path, const std::vector<Line>& lines, Variation skin)
        : cast(rig, artwork, path, lines, std::move(skin)) {
        // Declarations first, so that an included file can bring both its parts and their motions.
        std::vector<Line> rest;
        for (const auto& line : lines) {
            // The cast has the first say, and read_setting sees only what it refused. Lines that
            // neither wants keep their order, which the animations depend on.
            if (!cast.declare(line) && !read_setting(line)) rest.push_back(line);
        }
        for (const auto& line : cast.own_life()) add_constant(line);
        for (const auto& line : rest) read_action(line);
    }

    Rig rig;

private:
    bool read_setting(const Line& line) {
        const std::string& keyword = line.words[0];
        // No keywords are known here, so every word after the first is a plain one, found under
        // the empty keyword.
        const Options options(line, 1, "");
        if (keyword == "density") {
            rig.density = std::clamp(options.numbers("", 1, 1)[0], 0.1, 8.0);
        } else if (keyword == "box") {
            const auto box = options.numbers("", 4, 4);
            rig.box = Rect::at({box[0], box[1]}, {box[2], box[3]});
        } else if (keyword == "backdrop") {
            rig.backdrop = fmt::to_string(fmt::join(options.plain(), " "));
        } else {
            // A skin line counts as dealt with, or it would be read as a motion. read_rig() makes
            // use of it afterwards.
            return keyword == "skin";
        }
        return true;
    }

    // Works as a small state machine: "always" sends the motions that follow to the constant ones,
    // until play, loop or still opens an animation and sends them there.
    void read_action(const Line& line) {
        const std::string& keyword = line.words[0];
        if (keyword == "always") {
            in_always = true;
        } else if (keyword == "play" || keyword == "loop" || keyword == "still") {
            in_always = false;
            start_animation(line);
        } else if (in_always) {
            add_constant(line);
        } else {
            Motion motion = read_motion(line);
            if (rig.animations.empty()) throw line.error("a motion belongs under play, loop, still or always");
            // The end counts if there is one, otherwise the start, otherwise 0. In an animation of
            // 2 s, "0.5-2" just fits and "2.5" does not.
            if (seconds(motion.end.value_or(motion.start.value_or(0))) > rig.animations.back().frames) {
                throw line.error(cat("this is after the end of ", rig.animations.back().name));
            }
            rig.animations.back().motions.push_back(std::move(motion));
        }
    }

    void add_constant(const Line& line) {
        rig.constant_motions.push_back(read_motion(line));
        rig.constant_motions.back().is_constant = true;
    }

    int animation_named(const std::string& name) const {
        const auto found = std::ranges::find(rig.animations, name, &Animation::name);
        return found == rig.animations.end() ? none : static_cast<int>(found - rig.animations.begin());
    }

    // Takes "play", "loop" or "still", a name and, except for still, one length in seconds. A
    // still has 0 frames.
    void start_animation(const Line& line) {
        if (line.words.size() < 2) throw line.error("an animation wants a name");
        const Options options(line, 2, "from parks");
        const std::size_t numbers = line.words[0] == "still" ? 0 : 1;
        const auto length = options.numbers("", numbers, numbers);
        if (!length.empty() && (length[0] <= 0 || length[0] > longest_animation)) {
            throw line.error(cat("an animation lasts more than 0 and at most ", longest_animation, " seconds"));
        }
        Animation animation{line, line.words[1], length.empty() ? 0 : seconds(length[0]), line.words[0] == "loop"};
        if (animation_named(animation.name) != none) throw line.error(cat(animation.name, " is there already"));

        animation.parks = options.flag("parks");
        // Unless "from" says otherwise, an animation starts where the latest change left things.
        // "from setup" leaves none here, which means the rig as it was set up.
        animation.follows = latest_change;
        if (const auto from = options.word("from")) {
            animation.follows = animation_named(*from);
            if (animation.follows == none && from != "setup")
                throw line.error(cat("no animation above is called ", *from));
        }
        // A loop ends as it began, so it passes on what it follows itself. After play a, loop b
        // and play c, both b and c follow a. The size is taken before the animation is added, so
        // it is the index this one is about to get.
        latest_change = animation.loops ? animation.follows : static_cast<int>(rig.animations.size());
        rig.animations.push_back(std::move(animation));
    }

    // The words come in the order time, verb, targets, options, and the time may be missing. Each
    // check guards the index used after it.
    Motion read_motion(const Line& line) {
        Motion motion{line};
        const std::size_t verb_at = read_time(line.words[0], motion) ? 1 : 0;
        if (verb_at < line.words.size()) motion.verb = verb_named(line.words[verb_at]);
        if (!motion.verb)
            throw line.error(cat("\"", line.words[std::min(verb_at, line.words.size() - 1)], "\" is not known here"));
        if (verb_at + 1 == line.words.size()) throw line.error(cat(line.words[verb_at], " wants a part"));

        const std::string& targets = line.words[verb_at + 1];
        motion.targets =
            motion.verb->takes == Takes::stream ? cast.streams_named(line, targets) : cast.parts_named(line, targets);

        const Options options(line, verb_at + 2, cat(timing_keywords, motion.verb->keywords));
        motion.easing = easing_from(options);
        motion.arc = options.number("arc", 0);
        motion.every = optional_number(options, "every");
        // The length of the motion gets divided by this, so 0 must not pass.
        if (motion.every && *motion.every <= 0) throw line.error("every wants a time above 0");
        motion.times = optional_number(options, "times");
        motion.phase = options.number("phase", 0);
        // Turns are divided by the sides, so fewer than 1 is raised to 1.
        motion.sides = std::max(1.0, options.number("sides", 1));
        motion.stagger = optional_number(options, "stagger");
        motion.lasts = optional_number(options, "for");
        if (options.has("when")) motion.when = cast.place(line, options.words("when"));
        read_arguments(options, motion);
        return motion;
    }

    // Reads what this kind of verb needs beyond the shared options. Which fields of the motion are
    // filled depends on what the verb takes.
    void read_arguments(const Options& options, Motion& motion) {
        const Line& line = options.line;
        const Verb& verb = *motion.verb;
        const auto required = [&](std::string_view keyword, std::string_view what) {
            if (options.words(keyword).size() != 1) throw line.error(cat("this motion wants ", what));
            return options.words(keyword)[0];
        };
        if (verb.takes != Takes::numbers && verb.takes != Takes::colour && verb.takes != Takes::picture)
            options.flag("");
        switch (verb.takes) {
            case Takes::nothing:
            case Takes::stream: break;
            case Takes::numbers: motion.values = options.numbers("", 1, verb.most_numbers); break;
            case Takes::goal: read_goal(options, motion); break;
            case Takes::colour: motion.tint = tint_from(line, required("", "a #colour")); break;
            case Takes::picture:
                for (const int part : motion.targets) {
                    // Looked up for each target in turn, since an attachment is an index into the
                    // part's own slot.
                    motion.attachments[part] = cast.attachment_for(line, part, required("", "a picture"));
                }
                break;
            case Takes::carrier: motion.others = {cast.part_named(line, required("to", "to and a part"))}; break;
            case Takes::neighbour:
                motion.behind = options.has("behind");
                motion.others =
                    cast.parts_named(line, required(motion.behind ? "behind" : "over", "behind or over, and a part"));
                break;
        }
        // Verbs are told apart by address. Scrolling also marks the parts themselves, and it needs
        // a row with a length to go round in.
        if (&verb != verb_named("scroll")) return;
        for (const int part : motion.targets) {
            if (rig.parts[part].lap.y <= 0) throw line.error("only a row that runs from left to right can scroll");
            rig.parts[part].scrolls = true;
        }
    }

    void read_goal(const Options& options, Motion& motion) const {
        // The three answers add up as 0 or 1, so this refuses both none of them and more than one.
        if (options.has("to") + options.has("by") + options.has("onto") != 1) {
            throw options.line.error("this motion wants to be told where to, or by how much");
        }
        if (options.has("onto")) {
            motion.aim = Motion::Aim::onto;
            motion.place = cast.place(options.line, options.words("onto"));
        } else {
            motion.aim = options.has("to") ? Motion::Aim::to : Motion::Aim::by;
            motion.values = options.numbers(options.has("to") ? "to" : "by", 1, motion.verb->most_numbers);
        }
    }

    // Must stay below rig: members are built in the order they are declared, and the cast is
    // handed the rig.
    Cast cast;
    bool in_always = false;
    int latest_change = none;
};

}  // namespace

Rig read_rig(const Artwork& artwork, const std::string& path, std::string_view text) {
    const std::vector<Line> lines = read_script(artwork.sources, path, text);
    Rig rig = RigReader(artwork, path, lines, {}).rig;
    for (const auto& line : lines) {
        // Holds the lines after includes are filled in, so a change in an included file changes
        // this text too.
        rig.sources += fmt::format("\n{}", fmt::join(line.words, " "));
        if (line.words[0] != "skin") continue;
        const Options options(line, 2, "swap");
        if (line.words.size() < 2 || !options.plain().empty())
            throw line.error("skin wants a name, and swap with colours");
        Variation colours;
        try {
            colours.add("swap", fmt::to_string(fmt::join(options.words("swap"), " ")));
        } catch (const std::invalid_argument& error) {
            // The variation knows nothing of lines, so its complaint is thrown again with the
            // place in the script.
            throw line.error(error.what());
        }
        // The lines are the same, so the slots come out in the same order and an index fits every
        // skin.
        rig.skins.emplace_back(line.words[1], RigReader(artwork, path, lines, colours).rig.slots);
    }
    return rig;
}

}  // namespace corvantis::rigs
