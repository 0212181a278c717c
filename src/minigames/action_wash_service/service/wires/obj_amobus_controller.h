#pragma once

#include "minigames/action_wash_service/service/service_tool.h"
#include "runtime/world/instance.h"

namespace corvantis {

// The close-up of the wire box, with three plugs to connect.
class obj_amobus_controller : public Instance, public TaskPart {
public:
    void plug_connected();

private:
    enum Alarm { task_end };

    void on_create() override;
    void on_alarm(int alarm) override;
    void on_draw() override;
    void on_draw_end() override;
};

}  // namespace corvantis
