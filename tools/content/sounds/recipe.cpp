/*
 * Reads recipes line by line into a book and gives back the full text of any of them. A Reader
 * remembers the current recipe and scene within one file, while recipes and shorthands go into the
 * book. Parsing faults are thrown as std::invalid_argument by the helpers, and read() adds the
 * file and line. Links between recipes are not checked while reading, since a layer may name a
 * recipe that comes later; full_text() follows them and finds unknown names and circles.
 */
#include "sounds/recipe.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "frame/source_error.h"
#include "frame/words.h"
#include "runtime/base/strings.h"

namespace corvantis {
namespace {

using Words = std::vector<std::string>;

// With the carriage return among the blanks, files with Windows line ends read the same.
constexpr auto blanks = " \t\r";
constexpr double idle_seconds = 4;
constexpr double usual_action_seconds = 5;  // until the scene has been animated

double number(std::string_view word) {
    const auto value = number_from(word);
    if (!value) throw std::invalid_argument(cat('"', word, "\" is no number"));
    return *value;
}

double positive(std::string_view word) {
    const double value = number(word);
    if (value <= 0) throw std::invalid_argument(cat(word, " must be above 0"));
    return value;
}

Moment moment(std::string_view word) {
    // "25%" becomes a share of 0.25 and "1.5" becomes 1.5 seconds. Zero is refused, so a layer
    // that starts at once simply has no "at".
    if (word.ends_with('%')) return {positive(word.substr(0, word.size() - 1)) / 100, true};
    return {positive(word)};
}

// `read_point` sets the rule for each point: a speed must be above 0, while a gain may be any
// number.
Contour contour(const std::string& word, double (*read_point)(std::string_view)) {
    Contour contour;
    for (const auto& point : words_of(word, ",")) contour.points.push_back(read_point(point));
    return contour;
}

// False when `name` is no option.
bool set_option(Layer& layer, std::string_view name, const std::string& value) {
    // A known name with a bad value throws instead of returning false, so it cannot pass for an
    // argument. When an option is given twice, the last one holds.
    if (name == "at")
        layer.from = moment(value);
    else if (name == "to")
        layer.to = moment(value);
    else if (name == "for")
        layer.lasting = moment(value);
    else if (name == "every")
        layer.every = moment(value);
    else if (name == "scatter")
        layer.scatter = positive(value);
    else if (name == "speed")
        layer.speed = contour(value, positive);
    else if (name == "gain")
        layer.gain = contour(value, number);
    else if (name == "decay")
        layer.decay = positive(value);
    else if (name == "fade")
        layer.fade = positive(value);
    else
        return false;
    return true;
}

Layer layer_of(const Words& words) {
    Layer layer{.source = words.front()};
    const auto bar = std::find(words.begin() + 1, words.end(), "|");
    for (auto word = words.begin() + 1; word != bar; ++word) {
        // In "synth sine 440 gain -6 | reverb 50", "sine" and "440" become arguments, "gain -6" is
        // taken as a pair, and "reverb 50" goes to the effects. An option without a value falls
        // among the arguments too.
        if (word + 1 != bar && set_option(layer, *word, *(word + 1))) {
            ++word;
        } else {
            layer.arguments.push_back(*word);
        }
    }
    if (bar != words.end()) layer.effects.assign(bar + 1, words.end());

    // Contour::at() needs at least one point.
    if (layer.speed.points.empty() || layer.gain.points.empty()) throw std::invalid_argument("a value is missing");
    if (layer.is_recipe() && !layer.arguments.empty()) {
        throw std::invalid_argument(cat("unknown option \"", layer.arguments.front(), '"'));
    }
    // Mixer's perform() relies on this when it takes the first argument as the instrument.
    if (!layer.is_recipe() && layer.arguments.empty()) throw std::invalid_argument(cat(layer.source, " of what?"));
    return layer;
}

}  // namespace

class RecipeBook::Reader {
public:
    explicit Reader(RecipeBook& book) : book(book) {}

    void read_line(const std::string& file, int line_number, const std::string& line) {
        const Words words = words_of(line, blanks);
        if (words.empty()) return;

        // An indented line goes on with the current recipe, so this is tested before the other
        // forms.
        if (line.front() == ' ') {
            add_layers(line);
        } else if (words.size() > 2 && words[1] == "=") {
            // Written out at once with the shorthands known so far. Later changes to those do not
            // reach it, and a shorthand can never contain itself.
            book.shorthands[words[0]] = written_out({words.begin() + 2, words.end()});
        } else if (words.size() == 3 && words[0] == "scene") {
            scene = words[1];
            scene_folder = words[2];
        } else {
            const size_t colon = line.find(':');
            if (colon == std::string::npos || colon == 0) throw std::invalid_argument("expected NAME SECONDS: layers");
            begin_recipe(words_of(line.substr(0, colon), blanks), {.file = file, .line = line_number});
            add_layers(line.substr(colon + 1));
        }
    }

private:
    void begin_recipe(const Words& heading, Recipe recipe) {
        std::string name = heading[0];
        if (heading.size() == 1 && !scene.empty()) {
            // The step is looked up by its bare name, before the scene is put in front: "enter" in
            // scene "pond" becomes "pond_action_enter".
            fit_to_scene(name, recipe);
            name = cat(scene, "_action_", name);
        } else if (heading.size() == 2 || (heading.size() == 3 && heading[2] == "loop")) {
            recipe.seconds = positive(heading[1]);
            recipe.loops = heading.size() == 3;
        } else {
            throw std::invalid_argument("expected NAME SECONDS: or NAME SECONDS loop:");
        }
        // Length and looping belong to the text, so that a change to either shows in full_text().
        recipe.text = cat(name, ' ', recipe.seconds * 1000, recipe.loops ? " loop:" : ":");
        // A second recipe of the same name leaves the first in place, which is why the message can
        // name its file.
        const auto [place, is_new] = book.recipes.emplace(name, std::move(recipe));
        if (!is_new) throw std::invalid_argument(cat(name, " already has a recipe in ", place->second.file));
        // Entries of a std::map do not move, so the pointer holds while more recipes are added.
        current = &place->second;
    }

    void fit_to_scene(const std::string& step, Recipe& recipe) const {
        recipe.loops = step.starts_with("idle");
        recipe.seconds = recipe.loops ? idle_seconds : usual_action_seconds;
        if (recipe.loops) return;

        // The entrance is the first action, so step "1" is action 2 and "2" is action 3. The way
        // out is 0, the last action, whatever its number.
        const std::map<std::string, int> actions{{"enter", 1}, {"1", 2}, {"2", 3}, {"out", 0}};
        if (!actions.contains(step)) throw std::invalid_argument(cat("a scene has no step \"", step, '"'));
        recipe.action = SceneAction{scene_folder, actions.at(step)};
    }

    void add_layers(const std::string& text) {
        if (current == nullptr) throw std::invalid_argument("a layer outside any recipe");
        for (const auto& piece : words_of(text, ";")) {
            // The text is split into layers first, so a shorthand always stays within one layer.
            const Words words = written_out(words_of(piece, blanks));
            if (words.empty()) continue;
            current->layers.push_back(layer_of(words));
            // Built from the words as written out: a changed shorthand alters the text, but
            // spacing and comments do not.
            for (const auto& word : words) current->text += cat(' ', word);
            current->text += ';';
        }
    }

    Words written_out(const Words& words) const {
        Words result;
        for (const auto& word : words) {
            const auto found = book.shorthands.find(word);
            // One pass is enough, as the stored meanings are already written out.
            const Words meaning = found == book.shorthands.end() ? Words{word} : found->second;
            result.insert(result.end(), meaning.begin(), meaning.end());
        }
        return result;
    }

    RecipeBook& book;
    Recipe* current = nullptr;
    std::string scene;
    std::string scene_folder;
};

void RecipeBook::read(const std::string& file, const std::string& text) {
    // A new Reader for each file, so neither a scene nor an open recipe runs on into the next.
    Reader reader{*this};
    int line_number = 0;
    std::istringstream lines{text};
    for (std::string line; std::getline(lines, line);) {
        try {
            reader.read_line(file, ++line_number, line.substr(0, line.find('#')));
        } catch (const std::invalid_argument& error) {
            throw SourceError(file, line_number, error.what());
        }
    }
}

const Recipe* RecipeBook::find(const std::string& name) const {
    const auto found = recipes.find(name);
    return found == recipes.end() ? nullptr : &found->second;
}

std::string RecipeBook::full_text(const Recipe& recipe) const { return full_text(recipe, 0); }

std::string RecipeBook::full_text(const Recipe& recipe, size_t depth) const {
    // Without a circle, a chain visits each recipe at most once and its depth stays below their
    // number. With 3 recipes, depth 4 can only come from a circle.
    if (depth > recipes.size()) throw SourceError(recipe.file, recipe.line, "this recipe is made of itself");
    std::string text = recipe.text;
    for (const auto& layer : recipe.layers) {
        if (!layer.is_recipe()) continue;
        const Recipe* used = find(layer.source);
        if (used == nullptr) throw SourceError(recipe.file, recipe.line, cat("no recipe for \"", layer.source, '"'));
        text += full_text(*used, depth + 1);
    }
    return text;
}

}  // namespace corvantis
