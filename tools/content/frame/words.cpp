/*
 * Cuts attribute text into words and reads numbers strictly, whatever the locale.
 */
#include "frame/words.h"

#include <charconv>
#include <cmath>

namespace corvantis {

std::vector<std::string> words_of(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const auto end = text.find_first_of(separators, start);
        // At the last word end may be npos: substr then stops at the end of text, and the next
        // search finds nothing.
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

std::optional<double> number_from(std::string_view word) {
    if (word.starts_with('+')) word.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // Refuses "12px", which is read only up to the p, and also "inf".
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace corvantis
