#pragma once

#include "minigames/action_wash_service/service/service_tool.h"
#include "runtime/world/instance.h"

namespace corvantis {

// The outlined place where a gear or a piston is missing.
class obj_pazl_el : public Instance, public TaskPart {
public:
    obj_pazl_el(const Sprite& picture, double size);

private:
    void on_draw() override;
};

}  // namespace corvantis
