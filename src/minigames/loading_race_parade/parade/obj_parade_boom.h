#pragma once

#include "runtime/world/instance.h"

namespace corvantis {

// A burst of confetti. It is heard at once and seen within a second, so that several do not go off together.
class obj_parade_boom : public Instance {
public:
    static Sprite load_art();

private:
    enum Alarm { start };

    void on_create() override;
    void on_alarm(int) override { go_off(); }
    void on_animation_end() override { destroy(); }

    void go_off();
};

}  // namespace corvantis
