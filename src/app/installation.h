#pragma once

#include <filesystem>
#include <string_view>

namespace corvantis {

std::string_view game_version();

// The folder that holds content/ and packs/.
std::filesystem::path installation_dir();

// Where this user's progress and downloads are kept.
std::filesystem::path user_data_dir();

}  // namespace corvantis
