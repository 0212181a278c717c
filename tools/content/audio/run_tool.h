#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvantis {

// Runs a program from the PATH, without a shell, with `input` as its standard input, and gives its standard output.
// Throws with the program's own complaint when it fails. Safe on many threads at once.
std::string run_tool(const std::vector<std::string>& command, std::string_view input = {});

}  // namespace corvantis
