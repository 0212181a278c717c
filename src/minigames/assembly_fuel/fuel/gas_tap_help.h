#pragma once

#include "minigames/common/tap_hint.h"

namespace corvantis {

// The hand over the pump handle. On a first run it makes the first tap itself.
class gas_tap_help : public TapHint {
public:
    explicit gas_tap_help(HintMode mode) : TapHint(mode, 0.05) {}

private:
    void on_create() override;
    void on_tap() override;
    void on_destroy() override;
};

}  // namespace corvantis
