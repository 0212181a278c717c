#pragma once

#include "runtime/world/instance.h"

namespace corvantis {

// An older gauge for the colour station, which also sends the pistol home when the tank is full. Whoever creates it
// gives it its skeleton and starts its steps.
class obj_fuel_station : public Instance {
private:
    void on_animation_end() override;

    void rest_after_tap(int taps_made);
    void rest_after_plain_step();
};

}  // namespace corvantis
