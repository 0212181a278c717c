#pragma once

#include "shell/kit/touch/mtObj.h"

namespace corvantis {

// An older pump, of which only the closed hose is left. It is locked, and nothing unlocks it.
class obj_fuel_nasos : public mtObj {
private:
    void on_create() override;
};

}  // namespace corvantis
