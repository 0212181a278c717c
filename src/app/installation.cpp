/*
 * Finds the program's content and the user's data folder, trying the usual places first.
 */
#include "app/installation.h"

#include <cstdlib>

#include "runtime/files/program_folder.h"

namespace corvantis {

std::string_view game_version() { return VERSION; }

std::filesystem::path installation_dir() {
    std::error_code ignored;
    const auto installed = program_folder().parent_path() / "share" / "corvantis";
    // The content folder decides, and an error while looking counts as not installed.
    return std::filesystem::is_directory(installed / "content", ignored)
               ? installed
               : (program_folder() / COMPILED_DIR).lexically_normal();
}

std::filesystem::path user_data_dir() {
    // A variable that is set but empty counts as unset.
    if (const char* data_home = std::getenv("XDG_DATA_HOME"); data_home && *data_home) {
        return std::filesystem::path{data_home} / "corvantis";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path{home ? home : "."} / ".local" / "share" / "corvantis";
}

}  // namespace corvantis
