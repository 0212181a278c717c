#pragma once

#include <array>
#include <string_view>

namespace corvantis {

// The few texts that are written rather than drawn or spoken: the dialogs' and the parent corner's.

inline constexpr std::array<std::string_view, 19> language_codes{
    "ru", "en", "ar", "de", "es", "fa", "fr", "hi", "id", "it", "nl", "pl", "pt", "ro", "th", "tr", "uk", "vi", "zh"};

inline constexpr std::array<std::string_view, 15> text_keys{
    "exit",        "leave_feedback", "like_game", "no",           "no_internet", "ok",        "other_games", "play_now",
    "privacy_pol", "rate_it",        "rate_us",   "terms_of_use", "yes",         "new_build", "play_now_ios"};

// One language's texts, in the order of text_keys.
using Texts = std::array<std::string_view, text_keys.size()>;

// English for any code that is not exactly one of language_codes, such as "XX" before a language is chosen.
const Texts& texts_of(std::string_view language);

// Empty for a key that is not one of text_keys.
std::string_view text_for(const Texts& texts, std::string_view key);

}  // namespace corvantis
