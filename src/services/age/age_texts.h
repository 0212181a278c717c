#pragma once

#include <string_view>

namespace corvantis {

struct AgeTexts {
    std::string_view language;
    std::string_view explanation;
    std::string_view confirm;
    std::string_view privacy_link;
    std::string_view year;
    std::string_view ok;
    std::string_view cancel;
};

// In the current language, or else in English.
const AgeTexts& age_texts();

}  // namespace corvantis
