#pragma once

#include "runtime/world/instance.h"

namespace corvantis {

// The stand on which the pistols hang.
class obj_fuel_stoika : public Instance {
public:
    // The first pistol calls this, so that they lie at the pistols' depth.
    void draw_holders() const;

private:
    void on_create() override;

    Sprite sprite_to_draw;
};

}  // namespace corvantis
