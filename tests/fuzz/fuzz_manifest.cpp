/*
 * Parses the input as a pack manifest and aborts if a path leaves its folder, a version is empty
 * or a file outsizes its pack.
 */
#include "fuzz.h"
#include "platform/providers/pack_manifest.h"
#include "runtime/files/files.h"

namespace corvantis {

void try_input(std::string_view input) {
    for (const auto& [group, pack] : parse_pack_manifest(input, "fuzz")) {
        require(stays_inside(group) && !pack.version().empty());
        for (const PackFile& file : pack.files) require(stays_inside(file.path) && file.size <= pack.size());
    }
}

}  // namespace corvantis
