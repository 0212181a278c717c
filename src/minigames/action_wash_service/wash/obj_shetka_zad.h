#pragma once

#include <string_view>

#include "runtime/world/instance.h"

namespace corvantis {

// The brush behind the vehicle. It trails the front one.
class obj_shetka_zad : public Instance {
public:
    void leave();

private:
    void on_create() override;
    void on_step() override;

    bool leaving = false;
};

// What both brushes do alike.
void dress_brush(Instance& brush, const Sprite& skeleton);
void keep_animating(Instance& brush, std::string_view animation);
void roll_out(Instance& brush);

}  // namespace corvantis
