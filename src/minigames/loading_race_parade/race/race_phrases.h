#pragma once

#include <string>

namespace corvantis {

// What to say to a child who has stopped driving: the stage's errand, or some help.
std::string race_hint_phrase(int stars_lit);

}  // namespace corvantis
