#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/geometry.h"

namespace corvantis {

// All measures of an atlas are pixels of its pages. They say nothing of how large a picture is shown.
struct AtlasPage {
    std::string file;  // beside the atlas
    Vec2 size;         // zero when the atlas does not say
};

struct AtlasRegion {
    std::string name;
    int page = 0;
    Rect area;              // on the page
    bool rotated = false;   // packed a quarter turn counter-clockwise
    Rect kept{0, 0, 1, 1};  // the share of the picture left after its empty margins were cut, y down
};

struct Atlas {
    std::vector<AtlasPage> pages;
    std::vector<AtlasRegion> regions;
};

// Throws LoadError.
Atlas parse_atlas(std::string_view path, std::string_view text);

// "garage/truck.json" has "garage/truck.atlas".
std::string atlas_path_of(std::string_view skeleton_path);

}  // namespace corvantis
