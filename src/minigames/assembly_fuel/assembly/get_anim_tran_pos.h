#pragma once

#include "runtime/graphics/sprite.h"

namespace corvantis {

// The top-left corner of what can be seen of a vehicle about to drive off and of its contour, both put at (512, 288).
Vec2 get_anim_tran_pos(const Sprite& garage_skeleton, const Sprite& contour);

}  // namespace corvantis
