#pragma once

#include "shell/kit/display/view.h"
#include "shell/kit/windows/layout_element.h"

namespace corvantis {

// A picture of a dialog or of the parent corner.
class obj_dlg_pic : public mtObj, public LayoutElement {
public:
    obj_dlg_pic(int ind, Sprite picture) : LayoutElement("get_pic_pos", ind) { set_sprite(picture); }

private:
    void on_end_step() override {
        if (!dev_mode) fix_pos(*this);
    }
};

}  // namespace corvantis
