#pragma once

#include "runtime/audio/audio.h"
#include "shell/screens/hints/obj_help_drag.h"

namespace corvantis {

// The foam gun or the front brush, as the controller and the help hand see them.
class WashTool : public HintItem {
public:
    // How far, and which way, a hint moves it.
    virtual double hint_stroke() const = 0;

    // Reports the demonstration and gives the sound that goes with it.
    virtual Voice start_demonstration() = 0;
    virtual void on_help_gone() = 0;
};

}  // namespace corvantis
