#pragma once

#include "minigames/common/tap_hint.h"
#include "shell/kit/touch/mtObj.h"

namespace corvantis {

// The hand that floats along with a balloon and bursts it.
class parade_tap_help : public TapHint {
public:
    explicit parade_tap_help(Ref<mtObj> balloon) : TapHint(HintMode::demonstration, 0.025), idd(std::move(balloon)) {}

    // How long it rides along with its balloon before it bursts it: a second's wait, the press and the way back up.
    static constexpr int frames_to_burst = 42;

private:
    void on_create() override;
    void on_step() override;
    void on_tap_over() override;

    Ref<mtObj> idd;
};

}  // namespace corvantis
