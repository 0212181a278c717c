#pragma once

#include "shell/screens/hints/obj_help_drag.h"

namespace corvantis {

class obj_fuel_controll;

// The earlier station's one gun. It is `busy` once it is in the tank.
class obj_gfuel_pistol : public HintItem {
public:
    obj_gfuel_pistol(Ref<obj_fuel_controll> station, Vec2 tank) : tank(tank), station(std::move(station)) {}

    const Vec2 tank;

    void go_home();

    // Flies off the screen and ends the station. Nothing calls it.
    void leave();

private:
    void on_create() override;
    void on_press() override;
    void on_release() override;
    void on_step() override;
    void on_path_end() override;
    void on_end_step() override;
    void on_draw() override;
    void on_draw_end() override;

    void insert();
    void draw_handle() const;
    void draw_pointing_hand();

    Ref<obj_fuel_controll> station;
    Sprite nozzle;
    Sprite handle;
    Sprite hand_for_point;
    Vec2 banner;
    double bobbing = -1;  // swings between -1 and 1
    double bobbing_step = 0.1;
    double hand_alpha = 0;
};

}  // namespace corvantis
