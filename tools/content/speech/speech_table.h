#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvantis {

// A file of "key = text" rows, and comment lines that begin with #. The list of phrases is one, and so is each
// language.
class SpeechTable {
public:
    struct Row {
        std::string key;
        std::string text;
        int line = 0;
    };

    // Throws SourceError at a line that is no row, an empty row and a key given twice.
    SpeechTable(std::string file_name, const std::string& text);

    const std::vector<Row>& rows() const { return all; }
    const Row* find(std::string_view key) const;

    // Throws SourceError when it is missing.
    const Row& row(std::string_view key) const;

    [[noreturn]] void fail(int line, std::string_view what) const;

private:
    std::string file;
    std::vector<Row> all;
};

std::string_view trimmed(std::string_view text);

}  // namespace corvantis
