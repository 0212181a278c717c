#pragma once

#include <functional>

#include "shell/kit/windows/layout_element.h"
#include "shell/kit/windows/obj_btn.h"

namespace corvantis {

// A labelled button of a dialog or of the parent corner.
class obj_dlg_btn : public obj_btn, public LayoutElement, public BackKeyListener {
public:
    obj_dlg_btn(int ind, Sprite label, std::function<void()> use)
        : LayoutElement("get_btn_pos", ind), spr(label), use(std::move(use)) {}

    Sprite spr;  // the label, which is not its own

private:
    void on_create() override;
    void on_press() override;
    void on_action() override;
    void on_back_key() override { on_action(); }
    void on_end_step() override;
    void on_draw() override;

    std::function<void()> use;
};

}  // namespace corvantis
