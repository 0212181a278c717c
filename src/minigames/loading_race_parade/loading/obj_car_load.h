#pragma once

#include "minigames/loading_race_parade/loading/loading_tables.h"
#include "runtime/world/instance.h"

namespace corvantis {

class obj_load;

// The vehicle that backs in under the crane, takes the two loads and drives off to the next room.
class obj_car_load : public Instance {
public:
    explicit obj_car_load(Ref<obj_load> yard) : yard(std::move(yard)) {}

    const LoadingVehicle ts = get_ts_load();
    DropPoints point;

    // Shows a load that has settled as a part of the vehicle.
    void stow(std::string_view cargo, int item);
    // Where that load will show on the vehicle, in the room.
    Rect stowed_box(std::string_view cargo, int item) const;
    void drive_off();

private:
    void on_create() override;
    void place_in_front();
    void on_animation_end() override;
    void on_key_press(Key key) override;

    void park();
    void leave_yard();

    Ref<obj_load> yard;
};

}  // namespace corvantis
