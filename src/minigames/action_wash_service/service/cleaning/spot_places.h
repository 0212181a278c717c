#pragma once

#include "runtime/base/geometry.h"

namespace corvantis {

// Where the dirt and the oil spots lie on the engine, by their number. A number past the table gives a place that
// is no spot's.
Vec2 get_dirt_poz(int index);
Vec2 get_maslo_poz(int index);

}  // namespace corvantis
