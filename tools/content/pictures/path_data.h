#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvantis {

// What is wrong with the outline of a <path>, if anything. A renderer stops drawing at the first mistake without a
// word, so a typo would quietly cut a shape short.
std::optional<std::string> path_data_fault(std::string_view data);

}  // namespace corvantis
