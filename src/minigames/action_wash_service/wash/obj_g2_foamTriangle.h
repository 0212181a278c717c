#pragma once

#include "shell/kit/touch/obj_drag.h"

namespace corvantis {

// The unseen footprint of the gun's spray. It foams what it covers, and ends the soaping when that is enough.
class obj_g2_foamTriangle : public Instance {
public:
    static constexpr Vec2 from_gun{-100, -20};

    explicit obj_g2_foamTriangle(Ref<obj_drag> gun) : gun(std::move(gun)) {}

private:
    void on_create() override;
    void on_end_step() override;

    Ref<obj_drag> gun;
};

}  // namespace corvantis
