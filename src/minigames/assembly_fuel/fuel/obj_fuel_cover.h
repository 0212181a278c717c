#pragma once

#include "minigames/assembly_fuel/fuel/cap_tables.h"
#include "runtime/world/instance.h"

namespace corvantis {

class obj_fuel_controller;

// The tank cap. It opens to show the figure and the colour of the right pistol, and closes when the tank is full.
class obj_fuel_cover : public Instance {
public:
    obj_fuel_cover(Ref<obj_fuel_controller> station, Cap cap) : cap(cap), station(std::move(station)) {}

    const Cap cap;

    void close();
    bool closing() const { return skeleton().playing("action_2"); }

private:
    void on_create() override;
    void on_animation_end() override;

    Ref<obj_fuel_controller> station;
    Ref<Instance> fuel_sun;
};

}  // namespace corvantis
