#pragma once

#include <map>
#include <optional>
#include <span>

#include "frame/job.h"
#include "runtime/base/geometry.h"

namespace corvantis {

// One statement of a rig.
struct Line {
    SourceError error(std::string_view what) const { return {file, number, what}; }
    double number_in(const std::string& word) const;

    std::string file;
    int number = 0;
    std::vector<std::string> words;  // never empty
};

// The statements of a rig, without comments and with every include replaced by its lines.
std::vector<Line> read_script(const Sources& sources, const std::string& path, std::string_view text);

// A file that a line names: beside the line's own file, or else from content/.
std::string file_named(const Sources& sources, const Line& line, const std::string& name);

using Words = std::vector<std::string>;

// The tail of a line: plain words, then options, each a keyword with the words up to the next keyword.
class Options {
public:
    Options(const Line& source, std::size_t first_word, std::string_view keywords);

    bool has(std::string_view keyword) const { return options.contains(keyword); }
    bool flag(std::string_view keyword) const;
    const Words& words(std::string_view keyword) const;
    std::optional<std::string> word(std::string_view keyword) const;

    // Empty if the option is absent; otherwise there must be from `least` to `most`.
    std::vector<double> numbers(std::string_view keyword, std::size_t least, std::size_t most) const;
    double number(std::string_view keyword, double otherwise) const;
    // The second number may be left out, and is then 0.
    Vec2 pair(std::string_view keyword) const;

    const Words& plain() const { return words(""); }

    const Line& line;

private:
    std::map<std::string, Words, std::less<>> options;
};

}  // namespace corvantis
