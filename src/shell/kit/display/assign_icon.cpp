/*
 * Loads a picture and scales it by its width alone: one 430 wide gets 215 / 430 = 0.5.
 */
#include "shell/kit/display/assign_icon.h"

#include "runtime/world/instance.h"

namespace corvantis {

Sprite set_icon(Instance& instance, std::string_view file) {
    constexpr double icon_width = 215;
    const Sprite picture = Sprite::load(file);
    if (picture) instance.skeleton().set_attachment("icon", "c_icon", picture, icon_width / picture.width());
    return picture;
}

}  // namespace corvantis
