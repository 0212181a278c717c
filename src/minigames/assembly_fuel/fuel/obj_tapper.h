#pragma once

#include "shell/kit/touch/mtObj.h"

namespace corvantis {

class obj_fuel_controller;

// The pump handle. Each tap moves the gauge one step; the last one ends the station.
class obj_tapper : public mtObj {
public:
    // The earlier station has a handle too, but never unlocks it.
    explicit obj_tapper(Ref<obj_fuel_controller> station = {}) : station(std::move(station)) {}

    void unlock() { can_tap = false; }
    bool ready() const { return !busy && !can_tap && skeleton().playing("idle"); }
    int taps_made() const { return tap_cnt; }

private:
    void on_create() override;
    void on_press() override;
    void on_animation_end() override;

    Ref<obj_fuel_controller> station;
    int tap_set_anim = 0;  // taps needed
    int tap_cnt = 0;
    bool can_tap = true;  // set while the pump is still locked
    bool busy = false;    // the last tap was made
};

}  // namespace corvantis
