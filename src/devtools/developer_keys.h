#pragma once

#include "runtime/world/instance.h"

namespace corvantis {

// The keys and overlays that work in every room.
class DeveloperKeys : public Instance {
private:
    void on_create() override;
    void on_key_press(Key key) override;
    void on_draw_end() override;

    void switch_to_next_language();

    bool showCoords = false;
    std::size_t num_l = 0;  // the place in the cycle of languages
};

}  // namespace corvantis
