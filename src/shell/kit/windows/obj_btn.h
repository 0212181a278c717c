#pragma once

#include "shell/kit/touch/mtObj.h"

namespace corvantis {

// The base of every button. A press clicks and pulses it, with all other buttons locked; then it acts.
class obj_btn : public mtObj {
public:
    static constexpr int action_event = 15;

    bool btn_auto_align = true;  // to the screen's edges, at room start

    bool btn_frozen() const { return btn_pos > 0; }  // in its pulse

    // The button's action, without the pulse.
    void act() { on_action(); }

    void on_user_event(int event) override;

protected:
    virtual void on_action() = 0;

    void on_press() override { start_pulse(); }
    void on_step() override;
    void on_room_start() override;
    void on_destroy() override;

    void start_pulse();
    void start_silent_pulse();

private:
    double btn_pos = 0;  // how far the pulse has come, 0 to 1
    double btn_start_scale = 1;
};

// The mini-games' pause button, as the windows know it: they hide it while they are open.
class PauseButton : public obj_btn {};

void show_pause_button(bool shown);

}  // namespace corvantis
