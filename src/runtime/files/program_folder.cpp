/*
 * Follows Linux's link to the running executable; the path is empty on failure.
 */
#include "runtime/files/program_folder.h"

namespace corvantis {

std::filesystem::path program_folder() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

}  // namespace corvantis
