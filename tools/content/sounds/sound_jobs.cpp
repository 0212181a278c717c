/*
 * Plans an Ogg job for each sound of the built-in catalogue that the content folder does not
 * already hold. Music is played from an ABC score; effects and loops are mixed from recipes,
 * filtered, levelled and encoded. The effect jobs share one Mixer, and with it the recipes it has
 * already made. The jobs keep a reference to the plan's sources, which must therefore outlive
 * them.
 */
#include "sounds/sound_jobs.h"

#include <algorithm>
#include <memory>
#include <regex>

#include "audio/loudness.h"
#include "audio/ogg_writer.h"
#include "sounds/midi.h"
#include "sounds/mixer.h"

namespace corvantis {
namespace {

enum class Kind { effect, loop, music };

struct Asset {
    std::string_view name;
    Kind kind;
};

// Each entry turns its name into a string and its kind into an enumerator, so the kinds in the
// list must be spelt as in Kind. The number is not used here.
constexpr Asset catalogue[] = {
#define SOUND(name, number, kind) {#name, Kind::kind},
#include "sound_catalogue.inc"
#undef SOUND
};

constexpr float effect_quality = 0.0F;
constexpr float music_quality = 0.1F;

std::string sound_code() { return cat(code_version("audio"), code_version("sounds")); }

RecipeBook read_recipes(const Sources& sources) {
    auto files = sources.find(".sfx", "sounds/");
    // A shorthand holds only from its definition on, so the common ones must be read first. The
    // other files keep their order.
    std::stable_partition(files.begin(), files.end(), [](const auto& file) { return file == "sounds/shorthands.sfx"; });
    RecipeBook book;
    for (const auto& file : files) book.read(file, sources.read(file));
    return book;
}

// A scene's sound lasts as long as its action does in the scene's rig.
double length_of(const Recipe& recipe, const Sources& sources) {
    if (!recipe.action) return recipe.seconds;

    // A line "play action_3 2.5" says that action 3 lasts 2.5 seconds.
    static const std::regex heading{R"((?:^|\n)play +action_([0-9]+) +([0-9.]+))"};
    std::map<int, double> actions;
    for (const auto& rig : sources.find(".rig", recipe.action->folder + '/')) {
        const std::string text = sources.read(rig);
        for (std::sregex_iterator match{text.begin(), text.end(), heading}; match != std::sregex_iterator{}; ++match) {
            // If a number occurs more than once, its first length is kept.
            actions.emplace(std::stoi((*match)[1]), std::stod((*match)[2]));
        }
    }
    if (actions.empty()) return recipe.seconds;
    // The map is sorted, so its last entry is the action with the highest number. The check above
    // makes sure that there is one.
    const auto action = recipe.action->number == 0 ? std::prev(actions.end()) : actions.find(recipe.action->number);
    return action == actions.end() ? recipe.seconds : action->second;
}

// Takes off what a phone cannot play and what would hurt a small ear. A loop is filtered on its second time round.
Samples softened(const Samples& sound, bool loops) {
    const SoxEffects filters{"highpass", "55", "treble", "-3", "5000", "lowpass", "7000"};
    if (!loops) return apply_effects(sound, filters);

    // Filters start from silence, which would be heard at the seam. In the second round they carry
    // on from the loop's own end, so only that round is kept.
    Samples twice = sound;
    twice.values.insert(twice.values.end(), sound.values.begin(), sound.values.end());
    twice = apply_effects(twice, filters);
    twice.values.erase(twice.values.begin(), twice.values.begin() + std::ssize(sound.values));
    return twice;
}

Job tune_job(const Sources& sources, const std::string& path) {
    const std::string score = with_extension(path, ".abc");
    return {.name = path,
            .inputs = [&sources, score] { return cat(sound_code(), sources.read(score)); },
            .make =
                [&sources, score, path](const fs::path& out) {
                    // The score is read when the job runs, and its name goes along so that a fault
                    // is reported at its line.
                    Samples tune = play_tune(sources.read(score), score);
                    master(tune, music_loudness);
                    write_bytes(out / path, encode_ogg(tune, music_quality));
                }};
}

const Recipe& recipe_of(const Asset& asset, const RecipeBook& book) {
    // Checked inside the jobs rather than while planning, so a fault belongs to the one sound it
    // concerns.
    const Recipe* recipe = book.find(std::string{asset.name});
    if (recipe == nullptr) throw std::runtime_error("it is in the catalogue, but has no recipe");
    if (recipe->loops != (asset.kind == Kind::loop)) {
        throw SourceError(recipe->file, recipe->line, "the recipe and the catalogue differ on whether this loops");
    }
    return *recipe;
}

Job effect_job(const Sources& sources, const std::string& path, Asset asset, const std::shared_ptr<Mixer>& mixer) {
    return {.name = path,
            .inputs =
                [&sources, asset, mixer] {
                    const Recipe& recipe = recipe_of(asset, mixer->recipes());
                    // The length is listed apart from the text because it may come from a rig,
                    // which the recipe's text does not show.
                    return cat(sound_code(), mixer->recipes().full_text(recipe), length_of(recipe, sources));
                },
            .make =
                [&sources, asset, mixer, path](const fs::path& out) {
                    const Recipe& recipe = recipe_of(asset, mixer->recipes());
                    Samples sound = softened(mixer->mix(recipe, length_of(recipe, sources)), recipe.loops);
                    // Levelled after the filters, since they change the loudness.
                    master(sound, recipe.loops ? loop_loudness : effect_loudness);
                    write_bytes(out / path, encode_ogg(sound, effect_quality));
                }};
}

}  // namespace

void plan_sounds(Plan& plan) {
    // The catalogue is built in, but speaks only for the content folder that holds it.
    if (!plan.sources.has("sounds/sound_catalogue.inc")) return;

    // Shared by the jobs, which still need it after this function has returned.
    const auto mixer = std::make_shared<Mixer>(read_recipes(plan.sources));
    for (const auto& asset : catalogue) {
        const std::string path = cat("sounds/", asset.name, ".ogg");
        // A finished recording among the sources takes the place of a made one.
        if (plan.sources.has(path)) continue;
        plan.add(asset.kind == Kind::music ? tune_job(plan.sources, path)
                                           : effect_job(plan.sources, path, asset, mixer));
    }
}

}  // namespace corvantis
