#pragma once

#include <string_view>

#include "runtime/world/instance.h"

namespace corvantis {

// Shows a picture and does nothing else. On the desktop, Shift shows its position and the wheel changes its depth.
class obj_empty : public Instance {
private:
    void on_wheel(int notches) override;
    void on_draw_end() override;
};

Ref<obj_empty> create_obj_sprite(std::string_view name, std::string_view path, Vec2 position, double depth = 99);

}  // namespace corvantis
