#pragma once

#include <string_view>
#include "shell/kit/state/room.h"
#include "shell/kit/windows/obj_btn.h"

namespace corvantis {

// A button of the map that leads to one of the adults' rooms through the parental gate. It acts when the finger lifts
// over it, so that a passing touch does not open the gate.
class GatedButton : public obj_btn {
protected:
    GatedButton(std::string_view action_name, Room destination) : action_name(action_name), destination(destination) {}

private:
    static constexpr int gate_solved = 14;

    void on_press() override {}
    void on_click() override;
    void on_action() override;
    void on_user_event(int event) override;

    std::string_view action_name;  // for the analytics
    Room destination;
};

// The installation's first action on the map is reported apart from all later ones.
void report_menu_action(std::string_view action_name);

}  // namespace corvantis
