#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace corvantis {

// A whole number has no decimals, any other at most two, whatever the locale.
std::string number_text(double number);

// Texts and numbers joined into one text: cat("action_", 2) is "action_2".
template <class... Pieces>
std::string cat(const Pieces&... pieces) {
    std::string text;
    [[maybe_unused]] const auto append = [&text]<class Piece>(const Piece& piece) {
        if constexpr (std::is_arithmetic_v<Piece> && !std::is_same_v<Piece, char>) {
            text += number_text(static_cast<double>(piece));
        } else {
            text += piece;
        }
    };
    (append(pieces), ...);
    return text;
}

}  // namespace corvantis
