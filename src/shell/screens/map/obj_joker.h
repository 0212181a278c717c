#pragma once

#include "runtime/world/instance.h"
#include "shell/kit/display/sprite_cache.h"

namespace corvantis {

// The map's picture as an instance of its own. No room holds one.
class obj_joker : public Instance {
private:
    void on_create() override { set_sprite(loadSprite("map_menu/main_menu_bg.png", "spr_bg_map")); }
};

}  // namespace corvantis
