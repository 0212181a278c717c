#pragma once

#include "shell/kit/windows/obj_btn.h"

namespace corvantis {

// The cross of a modal window. While one exists, the pause button is hidden.
class obj_btn_close : public obj_btn {
public:
    explicit obj_btn_close(Callback on_tap) : on_tap(std::move(on_tap)) {}

    bool gg = false;  // on the map it stays where it was put

private:
    void on_create() override;
    void on_action() override { on_tap.raise(); }
    void on_end_step() override;
    void on_destroy() override;

    Callback on_tap;
};

}  // namespace corvantis
