/*
 * Parses the input as an atlas and aborts if a region names a page that is not there or has an
 * empty or negative area.
 */
#include "fuzz.h"
#include "runtime/skeleton/atlas.h"

namespace corvantis {

void try_input(std::string_view input) {
    const Atlas atlas = parse_atlas("fuzz.atlas", input);
    for (const AtlasRegion& region : atlas.regions) {
        require(region.page >= 0 && region.page < std::ssize(atlas.pages));
        require(!region.area.empty() && region.area.left >= 0 && region.area.top >= 0);
    }
}

}  // namespace corvantis
