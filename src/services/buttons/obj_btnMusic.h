#pragma once

#include "shell/kit/windows/obj_btn.h"

namespace corvantis {

// Switches the music on or off, while the sound is on.
class obj_btnMusic : public obj_btn {
private:
    void on_create() override;
    void on_press() override;
    void on_action() override;
    void on_draw() override;
};

}  // namespace corvantis
