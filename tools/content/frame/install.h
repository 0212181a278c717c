#pragma once

#include <map>
#include <optional>

#include "frame/cache.h"

namespace corvantis {

using CompiledFiles = std::map<std::string, CompiledFile>;

// The downloadable group that a file belongs to, or none for a file that is installed with the game.
std::optional<std::string> pack_of(std::string_view path);

// Where a file lies under the folder that holds content/ and packs/.
fs::path installed_path(const fs::path& compiled_dir, std::string_view path);

// Brings content/ and packs/ up to date with these files, and writes paths.txt, packs.txt and the packs' manifest.
// Files of earlier runs stay unless the set is `complete`.
void install(const CompiledFiles& files, const fs::path& compiled_dir, bool complete);

}  // namespace corvantis
