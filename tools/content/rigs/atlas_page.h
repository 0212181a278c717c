#pragma once

#include <map>

#include "pictures/render.h"

namespace corvantis::rigs {

// The pictures of one skeleton on one page. Pictures that come out the same share a region.
class AtlasPage {
public:
    struct Region {
        std::string name;
        Rect box;  // in the picture's own units
    };

    // Null for a picture that paints nothing.
    const Region* add(const std::string& markup, double density);

    struct Packed {
        std::string atlas;
        Canvas page;
    };
    Packed pack(const std::string& page_name) const;

private:
    std::vector<Canvas> canvases;
    std::map<std::pair<std::string, double>, Region> regions;
};

}  // namespace corvantis::rigs
