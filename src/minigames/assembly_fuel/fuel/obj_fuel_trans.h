/*
 * Gives the station a vehicle that stands at the pump until drive_off(), then calls vehicle_gone()
 * through its station reference when the exit animation has ended.
 */
#pragma once

#include <string>

#include "runtime/world/instance.h"

namespace corvantis {

class obj_fuel_controller;

// The vehicle at the pump.
class obj_fuel_trans : public Instance {
public:
    obj_fuel_trans(Ref<obj_fuel_controller> station, std::string transport)
        : station(std::move(station)), transport(std::move(transport)) {}

    void drive_off();

private:
    void on_create() override;
    void on_animation_end() override;

    Ref<obj_fuel_controller> station;
    std::string transport;
};

}  // namespace corvantis
