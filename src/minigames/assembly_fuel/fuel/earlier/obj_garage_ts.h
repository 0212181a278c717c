/*
 * Declares the vehicle that drive_off() sends away, after which the end of its animation changes
 * the room.
 */
#pragma once

#include <string>

#include "runtime/world/instance.h"

namespace corvantis {

class FuelGame;

// The vehicle at the earlier station.
class obj_garage_ts : public Instance {
public:
    obj_garage_ts(Ref<FuelGame> station, std::string transport)
        : station(std::move(station)), transport(std::move(transport)) {}

    void drive_off();

private:
    void on_create() override;
    void on_animation_end() override;

    // Asked for `race_cheker` at the end, to choose between race and field.
    Ref<FuelGame> station;
    std::string transport;
};

}  // namespace corvantis
