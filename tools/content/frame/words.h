#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvantis {

// The runs of characters between separators.
std::vector<std::string> words_of(std::string_view text, std::string_view separators = " \t\r\n,");

// None unless the whole word is a number.
std::optional<double> number_from(std::string_view word);

}  // namespace corvantis
