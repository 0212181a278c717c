#pragma once

#include "shell/kit/touch/mtObj.h"

namespace corvantis {

class obj_race_controller;

// One of the three controls of the race. It is held until its finger lifts; one at a time can take the hold.
class obj_pedal : public mtObj {
public:
    enum class Role { forward, back, horn };

    static constexpr double pedal_depth = -10000;

    obj_pedal(obj_race_controller& race, Role role);

    // 1 forward, -1 back, 0 for the horn.
    int direction() const;

    const Role napravlenie;
    bool md = false;  // held

private:
    void on_create() override;
    void on_press() override;
    void on_release() override;
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;

    void sound_horn();

    static constexpr double resting_scale = 0.5;
    static constexpr double held_scale = 0.4;

    Ref<obj_race_controller> race;
    double sc_pedal = resting_scale;  // as drawn; the area that can be touched does not shrink
    bool send_pedal_ev = false;       // its first press has been reported
};

bool pedal_held();

}  // namespace corvantis
