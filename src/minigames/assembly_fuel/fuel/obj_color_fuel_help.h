#pragma once

#include "shell/screens/hints/drag_hand.h"

namespace corvantis {

class MiniGame;
class obj_fuel_pistol;

// The hand that points at the right pistol. On a first run it carries that into the tank.
class obj_color_fuel_help : public DragHand {
public:
    obj_color_fuel_help(HintMode mode, Ref<MiniGame> station, Ref<obj_fuel_pistol> pistol)
        : DragHand(mode), station(std::move(station)), idd(std::move(pistol)) {}

private:
    void on_create() override;
    void on_alarm(int alarm) override;
    void on_step() override;
    void on_draw() override {}
    void on_draw_end() override { draw_self(); }
    void on_destroy() override;

    Ref<MiniGame> station;
    Ref<obj_fuel_pistol> idd;
    bool destr_by_md = false;  // it gave way to a pistol that the child holds
};

}  // namespace corvantis
