/*
 * Reads and writes whole text files, choosing the route by the path: an absolute one goes to
 * read_file or write_file, a relative one through files().
 */
#include "shell/kit/support/text_files.h"

#include <cstdlib>

#include "runtime/files/files.h"
#include "runtime/files/program_folder.h"

namespace corvantis {

std::optional<std::string> file_read_text(const std::filesystem::path& file) {
    return file.is_absolute() ? read_file(file) : files().read_data(file.string());
}

bool file_write_text(const std::filesystem::path& file, std::string_view text) {
    return file.is_absolute() ? write_file(file, text) : files().write_data(file.string(), text);
}

std::string read_file(std::string_view file, std::string_view fallback) {
    const auto text = file_read_text(file);
    if (!text) return std::string{fallback};

    const std::string_view all = *text;
    // Without a line break the search gives npos, and substr then returns the whole text.
    return std::string{all.substr(0, all.find_first_of("\r\n"))};
}

std::filesystem::path get_project_dir() {
    const char* other = std::getenv("CORVANTIS_PROJECT_DIR");
    // Normalised by its text alone, so the folder need not exist.
    return other ? std::filesystem::path{other} : (program_folder() / PROJECT_DIR).lexically_normal();
}

}  // namespace corvantis
