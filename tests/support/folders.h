#pragma once

#include <filesystem>

namespace corvantis {

// The root of the checkout.
std::filesystem::path source_dir();

// The folder that holds the compiled content/ and packs/.
std::filesystem::path compiled_dir();

}  // namespace corvantis
