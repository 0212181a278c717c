#pragma once

#include "minigames/action_wash_service/service/service_tool.h"
#include "runtime/world/instance.h"

namespace corvantis {

// A bolt that has worked loose.
class obj_screw : public Instance, public TaskPart {
public:
    bool coming_loose() const { return skeleton().playing("action_1"); }

private:
    void on_create() override;
    void on_animation_end() override;
    void on_destroy() override;
};

}  // namespace corvantis
