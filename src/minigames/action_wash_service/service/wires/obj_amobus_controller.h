#pragma once

#include "minigames/action_wash_service/service/service_tool.h"
#include "runtime/world/instance.h"
#include "shell/kit/display/obj_empty.h"

namespace corvantis {

// The close-up of the wire box, with three plugs to connect.
class obj_amobus_controller : public Instance, public TaskPart {
public:
    void plug_connected();

private:
    enum Alarm { task_end };

    void on_create() override;
    void on_destroy() override;
    void on_alarm(int alarm) override;
    void on_draw() override;
    void on_draw_end() override;

    Ref<obj_empty> frame;  // in front of the cables, behind the plugs
};

}  // namespace corvantis
