#pragma once

#include "minigames/common/tap_hint.h"

namespace corvantis {

// The hand that asks for a tap on the field scene. On a first run it makes the first tap itself.
class action_tap_help : public TapHint {
public:
    explicit action_tap_help(HintMode mode) : TapHint(mode, 0.025) {}

private:
    void on_destroy() override;
};

}  // namespace corvantis
