#pragma once

#include "runtime/world/instance.h"

namespace corvantis {

// Lays out the cheat room: finished houses, the tutorials, and the way back.
class cheat_room_contr : public Instance {
private:
    void on_create() override;
};

}  // namespace corvantis
