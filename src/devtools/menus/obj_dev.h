#pragma once

#include "runtime/world/instance.h"

namespace corvantis {

// While it exists, G opens the race.
class obj_dev : public Instance {
private:
    void on_key_press(Key key) override;
};

}  // namespace corvantis
