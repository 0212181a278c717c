#pragma once

#include "runtime/world/instance.h"

namespace corvantis {

// Listens to the advert service's consent module for the whole run.
class obj_age_input_controller : public Instance {
private:
    void on_create() override { persistent = true; }
    void on_async(const AsyncEvent& answer) override;
};

}  // namespace corvantis
