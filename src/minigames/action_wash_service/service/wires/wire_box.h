#pragma once

#include "minigames/action_wash_service/service/obj_anim.h"
#include "minigames/action_wash_service/service/service_tool.h"
#include "runtime/world/instance.h"

namespace corvantis {

// The box at the side of the engine. Its lid opens on the wires, and its plate shows whether they are connected.
class WireBox : public Instance, public TaskPart {
public:
    void close();

    void on_user_event(int event) override;

private:
    void on_create() override;
    void on_draw() override;

    Ref<obj_anim> lid;
    bool connected = false;
};

void set_up_wires();

}  // namespace corvantis
