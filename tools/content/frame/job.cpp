/*
 * Looks up sources by path in one list. The list must be sorted, since has() is a binary search
 * and find() passes the order on.
 */
#include "frame/job.h"

#include <algorithm>
#include <map>

namespace corvantis {

std::vector<std::string> Sources::find(std::string_view suffix, std::string_view prefix) const {
    std::vector<std::string> found;
    for (const auto& path : paths) {
        if (path.ends_with(suffix) && path.starts_with(prefix)) found.push_back(path);
    }
    return found;
}

bool Sources::has(std::string_view path) const { return std::binary_search(paths.begin(), paths.end(), path); }

std::string_view code_version(std::string_view folder) {
    static const std::map<std::string_view, std::string_view> versions{
#include "code_versions.inc"
    };
    // Throws std::out_of_range for a folder that the table does not list.
    return versions.at(folder);
}

std::string with_extension(std::string_view path, std::string_view extension) {
    return fs::path(path).replace_extension(extension).generic_string();
}

}  // namespace corvantis
