#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corvantis {

namespace fs = std::filesystem;

// Both throw when they fail. Writing makes the folders on the way.
std::string read_bytes(const fs::path& file);
void write_bytes(const fs::path& file, std::string_view bytes);

// Every file under a folder, relative to it and sorted.
std::vector<std::string> files_under(const fs::path& folder);

// A shell pattern in which * also crosses folders.
bool matches_glob(const std::string& pattern, const std::string& text);

}  // namespace corvantis
