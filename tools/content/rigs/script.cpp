/*
 * Turns script text into lines of words, and the words of a line into options sorted by keyword.
 * read_script() goes through the text row by row and, at an include, reads the other file in its
 * place, so callers see one flat list. Each line keeps its own file and number, and errors are
 * thrown through it, so they point to where the words were written.
 */
#include "rigs/script.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "frame/words.h"

namespace corvantis {
namespace {

// The script itself is at depth 0. A file that includes itself would go on for ever, and is
// stopped here.
constexpr int deepest_include = 8;

// What follows these is a name, even if it happens to be spelt like a keyword.
const Words naming_keywords = words_of("on behind over from to onto when ease show hide");

void replace_all(std::string& text, const std::string& mark, const std::string& filling) {
    // The search goes on behind the filling, so a filling that contains the mark is not filled
    // again.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + filling.size())) {
        text.replace(at, mark.size(), filling);
    }
}

std::string filled_in(std::string text, const Words& arguments) {
    // From the highest number down, or $1 would eat the front of $12.
    for (std::size_t index = arguments.size(); index > 0; --index)
        replace_all(text, cat("$", index), arguments[index - 1]);
    replace_all(text, "$*", fmt::to_string(fmt::join(arguments, " ")));
    return text;
}

void read_lines(const Sources& sources, const std::string& path, std::string_view text, int depth,
                std::vector<Line>& lines) {
    std::istringstream stream{std::string(text)};
    Line line{path};
    int number = 0;
    for (std::string row; std::getline(stream, row);) {
        ++number;
        // Set only while the line is empty, so a line continued over several rows is known by its
        // first.
        if (line.words.empty()) line.number = number;
        for (auto& word : words_of(row.substr(0, row.find("//")), " \t\r")) line.words.push_back(std::move(word));
        if (line.words.empty()) continue;
        // Only a backslash that stands as a word of its own joins the next row on.
        if (line.words.back() == "\\") {
            line.words.pop_back();
            continue;
        }
        if (line.words[0] != "include") {
            lines.push_back(line);
        } else {
            if (line.words.size() < 2) throw line.error("include wants a file");
            if (depth == deepest_include) throw line.error("this file includes itself");
            // Looked for from the file that holds the include, not from the outermost script.
            const std::string other = file_named(sources, line, line.words[1]);
            const Words arguments(line.words.begin() + 2, line.words.end());
            read_lines(sources, other, filled_in(sources.read(other), arguments), depth + 1, lines);
        }
        line.words.clear();
    }
}

}  // namespace

double Line::number_in(const std::string& word) const {
    if (const auto value = number_from(word)) return *value;
    throw error(cat("\"", word, "\" is neither a number nor a word that is known here"));
}

std::vector<Line> read_script(const Sources& sources, const std::string& path, std::string_view text) {
    std::vector<Line> lines;
    read_lines(sources, path, text, 0, lines);
    return lines;
}

std::string file_named(const Sources& sources, const Line& line, const std::string& name) {
    // A file beside the script wins over one of the same name counted from the top of the sources.
    std::string beside = (fs::path(line.file).parent_path() / name).lexically_normal().generic_string();
    if (sources.has(beside)) return beside;
    if (sources.has(name)) return name;
    throw line.error(cat("there is no file ", name));
}

// Words before the first keyword gather under the empty one, the rest under the keyword before
// them. Where "onto" and "when" are both known, "onto when" gives onto the word "when" and does
// not open a new option.
Options::Options(const Line& source, std::size_t first_word, std::string_view keywords) : line(source) {
    const Words known = words_of(keywords);
    Words* current = &options[""];
    bool name_follows = false;
    for (std::size_t index = first_word; index < line.words.size(); ++index) {
        const std::string& word = line.words[index];
        if (name_follows || std::ranges::find(known, word) == known.end()) {
            current->push_back(word);
            name_follows = false;
            continue;
        }
        if (has(word)) throw line.error(cat(word, " is given twice"));
        current = &options[word];
        name_follows = std::ranges::find(naming_keywords, word) != naming_keywords.end();
    }
}

// For a keyword that stands alone: words after it are an error, not ignored.
bool Options::flag(std::string_view keyword) const {
    if (!words(keyword).empty()) throw line.error(cat("\"", words(keyword)[0], "\" is not known here"));
    return has(keyword);
}

const Words& Options::words(std::string_view keyword) const {
    // Static, so that the reference returned for a missing keyword stays valid.
    static const Words none;
    const auto found = options.find(keyword);
    return found == options.end() ? none : found->second;
}

std::optional<std::string> Options::word(std::string_view keyword) const {
    if (!has(keyword)) return std::nullopt;
    if (words(keyword).size() != 1) throw line.error(cat(keyword, " wants one word"));
    return words(keyword)[0];
}

std::vector<double> Options::numbers(std::string_view keyword, std::size_t least, std::size_t most) const {
    std::vector<double> values;
    for (const auto& word : words(keyword)) values.push_back(line.number_in(word));
    // A missing keyword gives an empty list without complaint; only one that is there has its
    // count checked.
    if (has(keyword) && (values.size() < least || values.size() > most)) {
        throw line.error(cat(keyword.empty() ? "this line" : keyword, " wants ", least,
                             least == most ? "" : cat(" to ", most), most == 1 ? " number" : " numbers"));
    }
    return values;
}

double Options::number(std::string_view keyword, double otherwise) const {
    return has(keyword) ? numbers(keyword, 1, 1)[0] : otherwise;
}

Vec2 Options::pair(std::string_view keyword) const {
    auto values = numbers(keyword, 1, 2);
    // A second number left out is 0, and a missing keyword gives 0 for both.
    values.resize(2);
    return {values[0], values[1]};
}

}  // namespace corvantis
