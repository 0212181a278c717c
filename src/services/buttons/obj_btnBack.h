#pragma once

#include "shell/kit/windows/obj_btn.h"

namespace corvantis {

// Leads from the stage carousel to the map, and from any other room to the one before it.
class obj_btnBack : public obj_btn, public BackKeyListener {
private:
    void on_create() override;
    void on_action() override;
    void on_back_key() override { on_action(); }
};

}  // namespace corvantis
