#pragma once

#include "shell/kit/windows/obj_btn.h"

namespace corvantis {

// Lays out a button for each stage that has cargo, and goes.
class obj_load_dev : public Instance {
private:
    void on_create() override;
};

// Opens one stage's cargo loading.
class obj_load_dev_btn : public obj_btn {
public:
    obj_load_dev_btn(int house, int stage) : chapt_set(house), stage_set(stage) {}

    const int chapt_set;
    const int stage_set;

private:
    void on_create() override;
    void on_action() override;
    void on_draw() override;
};

}  // namespace corvantis
