#pragma once

#include "runtime/world/instance.h"

namespace corvantis {

// A gold coin that flies to a counter in the top left corner. No race hands these out at present.
class obj_gold_coin_fly : public Instance {
private:
    void on_create() override;
    void on_step() override;
    void on_draw() override {}
    void on_draw_end() override { draw_self(); }
};

}  // namespace corvantis
