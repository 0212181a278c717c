#pragma once

#include <vector>

#include "devtools/menus/obj_btn_dev.h"

namespace corvantis {

// The select screen: choose a house, then a stage, then the room in which to enter it.
class obj_dev_control : public Instance {
private:
    void on_create() override;
    void on_step() override;

    void add_house_button(int house);

    bool cheng_lvl_cnt = false;  // the stage buttons are to be made anew
    std::vector<Ref<obj_btn_dev>> stage_buttons;
};

}  // namespace corvantis
