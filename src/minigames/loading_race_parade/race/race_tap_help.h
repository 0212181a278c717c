#pragma once

#include "minigames/common/tap_hint.h"

namespace corvantis {

class obj_pedal;

// The hand over the forward pedal. In a demonstration it really presses it.
class race_tap_help : public TapHint {
public:
    race_tap_help(obj_pedal& pedal, HintMode mode);

private:
    void on_create() override;
    void on_step() override;
    void on_tap() override;
    void on_tap_over() override;

    Ref<obj_pedal> idd;
};

}  // namespace corvantis
