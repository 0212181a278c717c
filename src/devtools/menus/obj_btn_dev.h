#pragma once

#include <functional>
#include <string>

#include "shell/kit/state/room.h"
#include "shell/kit/touch/obj_drag.h"

namespace corvantis {

// A developer's labelled button. Keypad 8 switches to drag mode, in which it is moved and logs its new position.
class obj_btn_dev : public obj_drag {
public:
    using Action = std::function<void()>;

    obj_btn_dev(std::string text, Action action) : text(std::move(text)), action(std::move(action)) {}

    const std::string text;
    Action at_press;  // at once, where `action` waits for the end of the dip

private:
    void on_create() override;
    void on_key_press(Key key) override;
    void on_press() override;
    void on_release() override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;

    void start_dip();

    Action action;
    bool dev_mode = false;
    bool down = false;  // dipping
    double orgScl = 1;
    double downScale = 1;
    double dstep = 0;
};

Ref<obj_btn_dev> add_dev_button(Vec2 position, std::string text, double scale, obj_btn_dev::Action action = {});
Ref<obj_btn_dev> add_room_button(Vec2 position, std::string text, double scale, Room rm);

// The place of the n-th of a grid of buttons that is filled row by row.
Vec2 grid_place(Vec2 first, Vec2 pitch, int columns, int n);

}  // namespace corvantis
