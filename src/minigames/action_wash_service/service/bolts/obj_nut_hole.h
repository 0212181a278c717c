#pragma once

#include <array>

#include "minigames/action_wash_service/service/service_tool.h"
#include "runtime/world/instance.h"

namespace corvantis {

// A bolt head on the engine.
class obj_nut_hole : public Instance {
private:
    void on_create() override { set_sprite(service_picture("screw_2", "bolt_twisted")); }
};

// The two that the nut runner works on, in their order.
constexpr std::array<Vec2, 2> get_screw_pos() { return {{{635, 190}, {575, 474}}}; }

}  // namespace corvantis
