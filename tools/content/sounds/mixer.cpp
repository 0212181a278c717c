/*
 * Builds a sound by adding up the layers of a recipe. Each layer gets its raw sound, then its
 * effects, a common loudness, a splice or soft edges, its gain and decay, and its place in the
 * mix. A layer that names another recipe leads back into mix() through stock(), which keeps each
 * result for all threads. Levelling must come before the gain, or the gain would lose its meaning.
 */
#include "sounds/mixer.h"

#include <algorithm>
#include <random>
#include <stdexcept>

#include "audio/loudness.h"
#include "frame/source_error.h"
#include "runtime/base/strings.h"
#include "sounds/midi.h"

namespace corvantis {
namespace {

// Every layer is levelled before its gain applies, so a gain says how it stands to the others.
constexpr double layer_loudness = -30;
constexpr double effects_headroom = 0.1;  // SoX clips between the effects of a chain
constexpr double splice_seconds = 0.25;
constexpr double soft_edge_seconds = 0.004;
constexpr double loop_fade_seconds = 0.1;  // of a loop that starts and stops within another sound
constexpr double last_fade_seconds = 0.03;
constexpr double scatter_octaves = 0.8;
constexpr double scatter_decibels = 9;
constexpr double decay_decibels = 60;

Samples synthesise(const std::vector<std::string>& arguments, double seconds) {
    // Two samples to spare, because play_back() needs a neighbour to the right of the last place
    // it reads.
    const std::string length = cat(std::ceil(seconds * Samples{}.rate) + 2, 's');
    SoxEffects chain{"synth", length};
    for (const auto& word : arguments) {
        chain.push_back(word);
        // Each further "synth" in the chain needs the length for itself.
        if (word == "synth") chain.push_back(length);
    }
    return apply_effects({}, chain);
}

Samples perform(const std::vector<std::string>& arguments) {
    std::string notes;
    for (size_t i = 1; i < arguments.size(); ++i) notes += cat(arguments[i], ' ');
    return play_notes(arguments.front(), notes);
}

Samples at_speed(const Samples& sound, double speed) {
    return play_back(sound, sound.seconds() / speed, {{speed}}, false);
}

Samples repeated(const Samples& sound, const Layer& layer, double span, double interval) {
    Samples result;
    // The small allowance keeps a quotient a hair above 3 from giving a fourth copy. A span of 1 s
    // at every 0.3 s gives 4 copies, the last at 0.9 s.
    const auto count = static_cast<int>(std::ceil(span / interval - 0.001));
    for (int i = 0; i < count; ++i) {
        mix_in(result, at_speed(sound, layer.speed.at(i * interval / span)), i * interval);
    }
    return result;
}

// Grains, bubbles and birds: one sound many times, each at its own moment, pitch and strength.
Samples scattered(const Samples& sound, const Layer& layer, double span) {
    // Seeded by the source's name, so the same recipe scatters in the same way on every run. The
    // order of the draws below is part of the result.
    std::seed_seq seed(layer.source.begin(), layer.source.end());
    std::mt19937 generator{seed};
    const auto chance = [&generator] { return static_cast<double>(generator()) / std::mt19937::max(); };

    Samples result;
    const auto count = static_cast<int>(std::ceil(span * layer.scatter));
    for (int i = 0; i < count; ++i) {
        // Each copy falls at random within its own equal slot, so there are no long gaps: 2 s at 3
        // a second makes 6 slots.
        const double when = (i + chance()) / count;
        // Up to 0.4 octaves either way, a factor from about 0.76 to 1.32.
        const double speed = layer.speed.at(when) * std::exp2((chance() - 0.5) * scatter_octaves);
        mix_in(result, at_speed(sound, speed), when * span, from_decibels(-chance() * scatter_decibels));
    }
    return result;
}

void shape(Samples& sound, const Layer& layer, double span) {
    for (size_t i = 0; i < sound.values.size(); ++i) {
        const double time = static_cast<double>(i) / sound.rate;
        // The decay is even in decibels: with a decay of 2 s, a sound is 30 dB down after 1 s.
        // Past the span the gain stays at its last point, but the decay goes on.
        const double decayed = layer.decay > 0 ? decay_decibels * time / layer.decay : 0;
        sound.values[i] *= static_cast<float>(from_decibels(layer.gain.at(time / span) - decayed));
    }
}

}  // namespace

Samples Mixer::mix(const Recipe& recipe, double seconds) {
    Samples mix;
    try {
        for (const auto& layer : recipe.layers) add_layer(mix, layer, seconds, recipe.loops);
    } catch (const SourceError&) {
        // A fault in a recipe used by this one already names its own place.
        throw;
    } catch (const std::runtime_error& error) {
        throw SourceError(recipe.file, recipe.line, error.what());
    }
    if (recipe.loops) {
        wrap_round(mix, seconds);
    } else {
        set_length(mix, seconds);
        fade(mix, 0, std::min(last_fade_seconds, seconds / 2));
    }
    return mix;
}

const Samples& Mixer::stock(const Recipe& recipe) {
    std::shared_future<Samples> sound;
    {
        const std::scoped_lock lock{stock_mutex};
        auto& entry = made[&recipe];
        if (!entry.valid()) {
            // Deferred, so the work starts in get() below, after the lock is released. mix() may
            // come back here for another recipe and would otherwise block on the mutex. Recipes
            // must not form a circle.
            entry = std::async(std::launch::deferred, [this, &recipe] { return mix(recipe, recipe.seconds); });
        }
        sound = entry;
    }
    // The reference stays good because `made` keeps the entry and never drops one.
    return sound.get();
}

void Mixer::add_layer(Samples& mix, const Layer& layer, double seconds, bool in_loop) {
    const double start = layer.from ? layer.from->seconds(seconds) : 0;
    double span = (layer.to ? layer.to->seconds(seconds) : seconds) - start;
    // A written duration wins over an end. Shares are of the whole sound: from 25% to 75% of 8 s
    // starts at 2 s and spans 4 s.
    if (layer.lasting) span = layer.lasting->seconds(seconds);
    if (span <= 0) throw std::runtime_error(cat(layer.source, " ends before it starts"));

    const bool runs_round = in_loop && is_steady(layer) && !layer.is_timed();
    // The extra quarter of a second is what splice_round() cross-fades into the beginning.
    Samples sound = sound_of(layer, runs_round ? span + splice_seconds : span, seconds);
    if (!layer.effects.empty()) {
        // The floor under the peak avoids dividing by 0 for silence; normalise() sets the level
        // anew afterwards.
        sound.amplify(effects_headroom / std::max(sound.peak(), 1e-6F));
        sound = apply_effects(sound, layer.effects);
    }
    normalise(sound, layer_loudness);

    if (runs_round) splice_round(sound, seconds);
    shape(sound, layer, span);
    if (!runs_round) {
        const double edge =
            layer.fade.value_or(is_steady(layer) && layer.is_recipe() ? loop_fade_seconds : soft_edge_seconds);
        fade(sound, edge, edge);
    }
    mix_in(mix, sound, start);
}

Samples Mixer::sound_of(const Layer& layer, double span, double whole) {
    if (layer.source == "synth") {
        if (layer.is_repeated()) throw std::runtime_error("only a recipe or notes can be repeated");
        // Enough is made for the fastest speed throughout: 3 s at speeds up to 2 needs 6 s of
        // source.
        return play_back(synthesise(layer.arguments, span * layer.speed.highest()), span, layer.speed, false);
    }
    const Samples sound = layer.is_recipe() ? stock(*book.find(layer.source)) : perform(layer.arguments);
    if (layer.every) return repeated(sound, layer, span, layer.every->seconds(whole));
    if (layer.scatter > 0) return scattered(sound, layer, span);
    if (is_steady(layer) || layer.to || layer.lasting) return play_back(sound, span, layer.speed, is_steady(layer));
    // Without an end or duration, a single sound plays out whole at its first speed, even past the
    // span.
    return at_speed(sound, layer.speed.at(0));
}

// A steady layer sounds for as long as it is asked to.
bool Mixer::is_steady(const Layer& layer) const {
    if (layer.is_repeated()) return false;
    return layer.is_recipe() ? book.find(layer.source)->loops : layer.source == "synth";
}

}  // namespace corvantis
