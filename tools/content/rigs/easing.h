#pragma once

#include <string_view>

namespace corvantis {

// The share of the way that is covered after a share of the time, both from 0 to 1.
using Easing = double (*)(double);

// Null for an unknown name.
Easing easing_named(std::string_view name);

}  // namespace corvantis
