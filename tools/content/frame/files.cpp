/*
 * Reads and writes whole files, lists folders and matches glob patterns, turning failed reads and
 * writes into exceptions.
 */
#include "frame/files.h"

#include <fnmatch.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace corvantis {

std::string read_bytes(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void write_bytes(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    stream << bytes;
    // Buffered bytes may reach the disk only here, so the check for errors has to follow the
    // close.
    stream.close();
    if (!stream) throw std::runtime_error("cannot write " + file.string());
}

std::vector<std::string> files_under(const fs::path& folder) {
    std::vector<std::string> files;
    // A folder that does not exist counts as empty.
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder).generic_string());
    }
    // Directory iteration has no fixed order; sorting makes listings the same on every run.
    std::ranges::sort(files);
    return files;
}

bool matches_glob(const std::string& pattern, const std::string& text) {
    // Without the FNM_PATHNAME flag, * matches a slash like any other character.
    return fnmatch(pattern.c_str(), text.c_str(), 0) == 0;
}

}  // namespace corvantis
