#pragma once

#include "shell/kit/windows/obj_btn.h"

namespace corvantis {

// A house on the map, showing how far it has come. A tap starts its stage, opens its carousel or fetches its content.
class obj_map_house : public obj_btn {
public:
    explicit obj_map_house(int ind) : ind(ind) {}

    const int ind;
    bool download = true;  // its content is present

private:
    void on_create() override;
    void on_press() override;
    void on_click() override;
    void on_action() override;
    void on_draw() override;

    void load_picture();
    void report_choice() const;
    void enter() const;

    Sprite badge;
};

}  // namespace corvantis
