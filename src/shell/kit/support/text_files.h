#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace corvantis {

// A file of the data folder by its name, such as "enter.txt", or any other by its full path. Nothing when it cannot be
// read.
std::optional<std::string> file_read_text(const std::filesystem::path& file);

// Replaces the whole file with the text; false when that failed.
bool file_write_text(const std::filesystem::path& file, std::string_view text);

// The first line of such a file; the fallback when there is no file.
std::string read_file(std::string_view file, std::string_view fallback = "");

// The src/ folder that this program was built from, unless $CORVANTIS_PROJECT_DIR names another. The developers'
// editors rewrite the tables in it.
std::filesystem::path get_project_dir();

}  // namespace corvantis
