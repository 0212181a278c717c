#pragma once

#include <functional>
#include <optional>
#include <string>

#include "shell/kit/state/room.h"
#include "shell/kit/touch/obj_drag.h"

namespace corvantis {

// A developer's labelled button. Keypad 8 switches to drag mode, in which it is moved and logs its new position.
class obj_btn_dev : public obj_drag {
public:
    using Action = std::function<void()>;

    // What the buttons that the game's own rooms place do. The developer menus give theirs an action instead.
    enum Mode { no_action = -1, dev_room = 7, open_service = 666 };

    obj_btn_dev(std::string text, Action action) : text(std::move(text)), action(std::move(action)) {}
    obj_btn_dev(std::string text, Mode mode) : text(std::move(text)), mode(mode) {}

    const std::string text;
    const Mode mode = no_action;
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
    void act();

    Action action;
    bool dev_mode = false;
    bool down = false;  // dipping
    double orgScl = 1;
    double downScale = 1;
    double dstep = 0;
};

Ref<obj_btn_dev> add_dev_button(Vec2 position, std::string text, double scale, obj_btn_dev::Action action = {});
// At the button's own scale unless given one.
Ref<obj_btn_dev> add_dev_button(Vec2 position, std::string text, obj_btn_dev::Mode mode,
                                std::optional<double> scale = {});
Ref<obj_btn_dev> add_room_button(Vec2 position, std::string text, double scale, Room rm);

// The place of the n-th of a grid of buttons that is filled row by row.
Vec2 grid_place(Vec2 first, Vec2 pitch, int columns, int n);

}  // namespace corvantis
