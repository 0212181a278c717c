#pragma once

#include <string_view>

#include "minigames/action_wash_service/service/service_tool.h"
#include "minigames/action_wash_service/service/wires/obj_amobus_hose.h"

namespace corvantis {

struct WireColour {
    int ind;  // in the names of its pictures
    std::string_view name;
};
inline constexpr WireColour blue_wire{1, "blue"};
inline constexpr WireColour yellow_wire{3, "yellow"};
inline constexpr WireColour red_wire{5, "red"};

// A plug, with its cable and the socket of its colour.
class obj_amobus_wire : public ServiceTool {
public:
    obj_amobus_wire(WireColour colour, Vec2 socket) : point_b(socket), colour(colour) {}

    const Vec2 point_b;  // its socket

    bool occupied() const override { return md && !placed; }
    bool needs_hint() const override { return !placed; }
    void give_hint(HintMode mode) override;

private:
    void on_create() override;
    void on_destroy() override { wire->destroy(); }
    void on_press() override;
    void on_release() override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;

    Vec2 back_end() const { return position - Vec2{sprite().width() / 2, 0}; }
    void drag();

    WireColour colour;
    Sprite end_connector;
    Ref<obj_amobus_hose> wire;
    double start_kaka = 0;  // how far its cable sags at rest
    bool placed = false;
};

}  // namespace corvantis
