#pragma once

#include "shell/kit/touch/mtObj.h"

namespace corvantis {

// Scrolls a map that is wider than the screen under a dragging finger. The present map fits, so no room holds one.
class obj_cam_controller : public mtObj {
public:
    bool scroll = false;  // the finger has moved since it went down

private:
    void on_create() override;
    void on_global_press() override;
    void on_release() override;
    void on_step() override;

    double finger_on_screen() const;

    bool md = false;
    double mdx = 0;  // where the finger was in the last frame
    double z = 0;    // the left edge that the camera is heading for
};

}  // namespace corvantis
