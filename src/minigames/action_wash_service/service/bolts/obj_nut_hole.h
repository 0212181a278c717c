#pragma once

#include <array>

#include "minigames/action_wash_service/service/service_tool.h"
#include "runtime/world/instance.h"

namespace corvantis {

// A bolt's place on the engine: an open hole until it is tightened.
class obj_nut_hole : public Instance {
public:
    void tighten() { set_sprite(service_picture("screw_2", "bolt_twisted")); }

private:
    void on_create() override { set_sprite(service_picture("nut_hole_2", "nut_hole")); }
};

// The two that the nut runner works on, in their order.
constexpr std::array<Vec2, 2> get_screw_pos() { return {{{635, 190}, {575, 474}}}; }

}  // namespace corvantis
