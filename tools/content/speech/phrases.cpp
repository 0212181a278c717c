/*
 * Turns the phrase list into finished texts for one language, by two rounds of substitution. The
 * outer round replaces each {key} of a list pattern with an earlier phrase or a row of the
 * language table. The inner round puts the vehicle's name, in the form asked for, into that row,
 * and the result is then respelt for the synthesiser. Finished phrases collect in list order,
 * because later patterns look them up by name.
 */
#include "speech/phrases.h"

#include <algorithm>
#include <functional>

#include "frame/words.h"
#include "runtime/base/strings.h"

namespace corvantis {
namespace {

// The text with each {placeholder} replaced. One that is never closed runs to the end, and so is unknown.
std::string filled_in(std::string text, const std::function<std::string(const std::string&)>& value_of) {
    for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
        const auto close = std::min(text.find('}', open), text.size());
        const std::string value = value_of(text.substr(open + 1, close - open - 1));
        text.replace(open, close - open + 1, value);
        // Steps past the inserted value, so that braces within it are not expanded again.
        open += value.size();
    }
    return text;
}

// A row reads "written" or "written | spoken".
std::string spoken_form(const SpeechTable::Row& row) {
    const auto bar = row.text.find('|');
    return bar == std::string::npos ? row.text : std::string(trimmed(std::string_view(row.text).substr(bar + 1)));
}

class Translation {
public:
    explicit Translation(const SpeechTable& table) : language(table), forms(words_of(table.row("forms").text, "; ")) {}

    // `vehicle` is empty for a phrase that names none.
    void add(const std::string& name, const std::string& pattern, const std::string& vehicle) {
        // An earlier phrase is taken as it stands, being filled in and respelt already. Any other
        // key must be a row of the table, so the order of the list decides what a key finds.
        const auto text_of = [&](const std::string& key) {
            const auto earlier = std::ranges::find(phrases, key, &Phrase::name);
            return earlier != phrases.end() ? earlier->spoken : respelt(sentence(row(key, name), vehicle, name));
        };
        phrases.push_back({name, filled_in(pattern, text_of)});
    }

    std::vector<Phrase> phrases;

private:
    const SpeechTable::Row& row(const std::string& key, const std::string& phrase) const {
        const SpeechTable::Row* found = language.find(key);
        if (found == nullptr) language.fail(1, cat(phrase, ": the row ", key, " is missing"));
        return *found;
    }

    std::string sentence(const SpeechTable::Row& text, const std::string& vehicle, const std::string& phrase) const {
        return filled_in(spoken_form(text), [&](const std::string& form) {
            const auto column = std::ranges::find(forms, form);
            if (vehicle.empty() || column == forms.end()) {
                language.fail(text.line, cat(phrase, ": unknown placeholder {", form, "}"));
            }
            // Vehicle 4 has the row g4, whose parts follow the order of the row "forms": with
            // forms "a; b" and g4 "x; y", {b} is column 1 and gives y.
            const SpeechTable::Row& names = row(cat("g", vehicle), phrase);
            const auto given = words_of(spoken_form(names), ";");
            if (given.size() != forms.size())
                language.fail(names.line, cat(phrase, ": expected ", forms.size(), " forms"));
            return std::string(trimmed(given[static_cast<std::size_t>(column - forms.begin())]));
        });
    }

    // A row "say WORD" tells the synthesiser how to read that word wherever it stands.
    std::string respelt(const std::string& text) const {
        std::string result;
        // Words must match exactly, capitals included, and the separator after each is copied. In
        // "Stop, now" an empty word lies between comma and blank; it finds no row, since table
        // keys are trimmed and cannot end in a blank.
        for (std::size_t start = 0; start < text.size();) {
            const auto end = std::min(text.find_first_of(" ,.!?", start), text.size());
            const std::string word = text.substr(start, end - start);
            const SpeechTable::Row* spelling = language.find("say " + word);
            result += (spelling != nullptr ? spelling->text : word) + text.substr(end, 1);
            start = end + 1;
        }
        return result;
    }

    const SpeechTable& language;
    std::vector<std::string> forms;
};

}  // namespace

std::vector<Phrase> phrases_in(const SpeechTable& language, const SpeechTable& list) {
    Translation translation(language);
    const auto vehicles = words_of(list.row("vehicles").text);
    for (const auto& row : list.rows()) {
        if (row.key == "languages" || row.key == "vehicles") continue;
        const auto star = row.key.find('*');
        if (star == std::string::npos) {
            translation.add(row.key, row.text, "");
            continue;
        }
        for (const auto& digits : vehicles)
            translation.add(std::string(row.key).replace(star, 1, digits), row.text, digits);
    }
    // A member is not moved implicitly on return, so without this the vector would be copied.
    return std::move(translation.phrases);
}

}  // namespace corvantis
