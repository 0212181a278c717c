#pragma once

#include <string_view>

#include "minigames/action_wash_service/service/pointing_hand.h"
#include "runtime/world/instance.h"

namespace corvantis {

// The column that shows how much antifreeze is in the tank.
class obj_stolbik : public Instance {
public:
    explicit obj_stolbik(std::string_view level) : level(level) {}

    void show_demonstration() { skeleton().play("action_1"); }
    void top_up() { skeleton().play("action_2"); }  // what the demonstration has begun
    void fill() { skeleton().play("action_3"); }

private:
    void on_create() override;
    void on_animation_end() override;
    void on_step() override;
    void on_draw() override;

    std::string_view level;  // at the start
    PointingHand hand;
    bool help_cheker = true;  // the hand has yet to point at the rising level
};

}  // namespace corvantis
