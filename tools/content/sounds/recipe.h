#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/samples.h"
#include "sounds/editing.h"

// The recipes of content/sounds/*.sfx. docs/sound.md describes the language.
namespace corvantis {

// A time in seconds, or as a share of the whole sound.
struct Moment {
    double amount = 0;
    bool share = false;

    double seconds(double whole) const { return share ? amount * whole : amount; }
};

struct Layer {
    std::string source;                  // "synth", "notes" or the name of a recipe
    std::vector<std::string> arguments;  // of "synth" and "notes"
    std::optional<Moment> from;
    std::optional<Moment> to;
    std::optional<Moment> lasting;
    std::optional<Moment> every;
    double scatter = 0;  // times a second
    Contour speed{{1}};
    Contour gain{{0}};  // decibels
    double decay = 0;   // seconds to fall by 60 dB
    std::optional<double> fade;
    SoxEffects effects;

    bool is_recipe() const { return source != "synth" && source != "notes"; }
    bool is_repeated() const { return every || scatter > 0; }
    bool is_timed() const { return from || to || lasting; }
};

// The animation that a field scene's sound accompanies.
struct SceneAction {
    std::string folder;
    int number = 0;  // n of "action_n"; 0 for the scene's last
};

struct Recipe {
    std::string file;
    int line = 0;
    std::string text;  // with its shorthands written out
    double seconds = 0;
    bool loops = false;
    std::optional<SceneAction> action;
    std::vector<Layer> layers;
};

class RecipeBook {
public:
    // Shorthands hold from their definition on, in later files too. Throws SourceError.
    void read(const std::string& file, const std::string& text);

    const Recipe* find(const std::string& name) const;

    // The text of the recipe and of all that it uses. Throws SourceError at an unknown name or a circle.
    std::string full_text(const Recipe& recipe) const;

private:
    class Reader;

    std::string full_text(const Recipe& recipe, size_t depth) const;

    std::map<std::string, Recipe> recipes;
    std::map<std::string, std::vector<std::string>> shorthands;
};

}  // namespace corvantis
