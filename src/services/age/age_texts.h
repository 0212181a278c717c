#pragma once

#include <string_view>

namespace corvantis {

// The age window's texts.
enum class AgeWindowText { explanation, confirm, privacy_link };
// Those of the year wheel over it.
enum class AgeWheelText { title, ok, cancel };

// In the current language, or else in English.
std::string_view get_age_loc_text1(AgeWindowText which);
std::string_view get_age_loc_text2(AgeWheelText which);

}  // namespace corvantis
