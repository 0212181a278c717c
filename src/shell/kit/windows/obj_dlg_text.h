#pragma once

#include <functional>

#include "shell/kit/windows/layout_element.h"

namespace corvantis {

// A label of a dialog or of the parent corner. With a script it is a link.
class obj_dlg_text : public mtObj, public LayoutElement {
public:
    obj_dlg_text(int ind, Sprite label, std::function<void()> scr = {});

private:
    void on_press() override;
    void on_end_step() override;

    std::function<void()> scr;
};

}  // namespace corvantis
