#pragma once

#include <string_view>

#include "runtime/graphics/sprite.h"

namespace corvantis {

class Instance;

// Shows the picture in the file in the slot "icon" of the instance's skeleton, 215 units wide, as the attachment
// "c_icon". The picture is new, and the caller frees it; none, and nothing is shown, when the file cannot be loaded.
Sprite set_icon(Instance& instance, std::string_view file);

}  // namespace corvantis
