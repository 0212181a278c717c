#pragma once

#include "runtime/world/instance.h"

namespace corvantis {

// The gauge, which steps towards full with each tap on the pump handle.
class obj_gas_icon : public Instance {
public:
    void show_step(int tap);

private:
    void on_create() override;
    void on_animation_end() override;

    int tap_set_anim_icon = 0;  // taps needed
    int step = 0;
};

// "s4_action_2" is the second of four steps, and "s4_idle_3" the rest after it.
std::string gauge_animation(int taps_needed, std::string_view kind, int number);

}  // namespace corvantis
