#pragma once

#include "runtime/world/instance.h"

namespace corvantis {

// The creation code of rm_menu: the detour to the age room, and the report of the visit.
void enter_main_menu();

// Puts the five houses on the map.
class obj_map_control : public Instance {
private:
    void on_create() override;
    void on_room_start() override;
    void on_room_end() override;
    void on_key_press(Key key) override;
};

}  // namespace corvantis
