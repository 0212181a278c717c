#pragma once

#include "runtime/world/instance.h"

namespace corvantis {

// The cap on the antifreeze tank.
class obj_cap : public Instance {
public:
    void open();
    void close() { skeleton().play("closes"); }

private:
    void on_create() override;
    void on_animation_end() override;
};

// One skeleton holds both the cap and the level column.
Sprite tank_skeleton();

}  // namespace corvantis
