/*
 * Creates a uniquely named folder and deletes it with its contents on destruction.
 */
#include "runtime/base/temp_dir.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace corvantis {

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "corvantis-XXXXXX";
    // mkdtemp() writes the final name over the X's in place.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot create " + pattern);
    folder = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error code overload keeps the destructor from throwing.
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace corvantis
