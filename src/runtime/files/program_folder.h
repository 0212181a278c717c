#pragma once

#include <filesystem>

namespace corvantis {

// The folder that holds the running program. Whatever ships beside it is found from here, so that no program holds
// the path of the machine it was built on.
std::filesystem::path program_folder();

}  // namespace corvantis
