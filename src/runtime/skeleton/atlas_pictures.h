#pragma once

#include <memory>
#include <vector>

#include "runtime/base/geometry.h"
#include "runtime/graphics/texture.h"

namespace corvantis {

// An atlas's regions as the renderer needs them, in the atlas's order.
struct AtlasPictures {
    struct Region {
        std::shared_ptr<Texture> page;
        Rect pixels;
    };

    std::vector<Region> regions;
};

}  // namespace corvantis
