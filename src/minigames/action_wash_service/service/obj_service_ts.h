#pragma once

#include "runtime/world/instance.h"

namespace corvantis {

// The bodywork around the open engine bay, in the vehicle's colour.
class obj_service_ts : public Instance {
private:
    void on_create() override;
    void on_step() override;
    void on_draw() override;

    Sprite bodywork;  // its own sprite is the face, which keeps its colours
    Colour s_color = colours::white;
};

}  // namespace corvantis
