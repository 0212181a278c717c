#pragma once

#include "runtime/base/geometry.h"

// Where the elements of the dialogs and of the parent corner stand, by position number. The rows are under
// src/scripts/, where the desktop's layout editor rewrites them.
namespace corvantis {

Vec2 get_btn_pos(int number);
Vec2 get_text_pos(int number);
Vec2 get_pic_pos(int number);

}  // namespace corvantis
