/*
 * Parses a text into rows of key and text, kept in file order, and looks them up by a linear
 * search. The constructor checks each row with the same search before storing it, and errors carry
 * the file name and a line number counted from 1.
 */
#include "speech/speech_table.h"

#include <algorithm>
#include <sstream>

#include "frame/source_error.h"

namespace corvantis {

// The result points into the caller's characters, which must outlive it. For "  a b " the first
// and last positions are 2 and 4, so 3 characters remain.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    const auto first = text.find_first_not_of(blanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

SpeechTable::SpeechTable(std::string file_name, const std::string& text) : file(std::move(file_name)) {
    std::istringstream lines(text);
    int number = 0;
    for (std::string whole; std::getline(lines, whole);) {
        ++number;
        const std::string_view line = trimmed(whole);
        if (line.empty() || line.starts_with('#')) continue;

        // Only the first = divides the row, so the text may contain others.
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) fail(number, "expected key = text");
        Row row{std::string(trimmed(line.substr(0, equals))), std::string(trimmed(line.substr(equals + 1))), number};
        if (row.text.empty()) fail(number, cat("the row ", row.key, " is empty"));
        if (find(row.key) != nullptr) fail(number, cat("the row ", row.key, " is given twice"));
        all.push_back(std::move(row));
    }
}

const SpeechTable::Row* SpeechTable::find(std::string_view key) const {
    const auto found = std::ranges::find(all, key, &Row::key);
    return found != all.end() ? &*found : nullptr;
}

const SpeechTable::Row& SpeechTable::row(std::string_view key) const {
    const Row* found = find(key);
    if (found == nullptr) fail(1, cat("the row ", key, " is missing"));
    return *found;
}

void SpeechTable::fail(int line, std::string_view what) const { throw SourceError(file, line, what); }

}  // namespace corvantis
