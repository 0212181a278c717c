#pragma once

#include "shell/kit/touch/mtObj.h"

namespace corvantis {

// The dimmer behind a modal window. It covers the screen, so a press that misses the window reaches nothing else.
class obj_screen_locker : public mtObj {
public:
    explicit obj_screen_locker(Callback on_tap) : on_tap(std::move(on_tap)) {}

    Callback on_tap;

private:
    void on_create() override;
    void on_press() override { on_tap.raise(); }
    void on_draw() override;
};

bool modal_window_open();

// Darkens everything drawn so far.
void dim_screen();

}  // namespace corvantis
