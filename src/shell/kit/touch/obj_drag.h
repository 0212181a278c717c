#pragma once

#include "shell/kit/touch/mtObj.h"

namespace corvantis {

// Something that the child drags: a press takes it, it follows the finger, and the release drops it.
class obj_drag : public mtObj {
public:
    bool md = false;   // held
    Vec2 grab_offset;  // from the finger to its position

protected:
    void on_press() override { grab(); }
    void on_step() override { follow_finger(); }
    void on_release() override { md = false; }

    void grab() {
        md = true;
        grab_offset = position - mt_mouse;
    }
    void follow_finger() {
        if (md) position = mt_mouse + grab_offset;
    }
};

}  // namespace corvantis
