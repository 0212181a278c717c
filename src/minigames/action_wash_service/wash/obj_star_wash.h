#pragma once

#include "runtime/world/instance.h"

namespace corvantis {

// Twinkles once on the clean vehicle.
class obj_star_wash : public Instance {
private:
    enum Alarm { wait = 1 };

    void on_create() override;
    void on_step() override;

    bool bol = false;  // it has grown, and fades
};

}  // namespace corvantis
