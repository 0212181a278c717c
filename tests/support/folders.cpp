/*
 * Turns SOURCE_DIR and COMPILED_DIR, which the build must define, into paths.
 */
#include "support/folders.h"

namespace corvantis {

std::filesystem::path source_dir() { return SOURCE_DIR; }

std::filesystem::path compiled_dir() { return COMPILED_DIR; }

}  // namespace corvantis
