#pragma once

#include <vector>

#include "runtime/world/instance.h"

namespace corvantis {

// The sky and the landscape behind the road. They nearly keep up with the camera, and so seem far away.
class obj_paralax_controller : public Instance {
private:
    // An endless strip, made of a ring of tiles.
    struct Band {
        void follow_camera();
        void draw() const;

        double par_mnojitel;  // how much of the camera's move it makes
        std::vector<Sprite> tiles{};
        double adder = 0;  // whole tiles, to keep the ring over the view
    };

    void on_create() override;
    void on_end_step() override;
    void on_draw() override;

    Band back{0.95};
    Band front{0.8};
};

}  // namespace corvantis
