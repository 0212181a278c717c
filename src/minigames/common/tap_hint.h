#pragma once

#include "shell/screens/hints/hint.h"

namespace corvantis {

// A pointing hand that fades in, waits a second, presses once and goes. Each game's tap hint derives from it.
class TapHint : public Hint {
protected:
    // `rise` is how much of its size it gains in a frame, on its way back from the press.
    TapHint(HintMode mode, double rise) : Hint(mode), rise(rise) {}

    // The moment at which the finger is down.
    virtual void on_tap() {}
    // The hand is back up. By default it goes.
    virtual void on_tap_over() { destroy(); }

    void on_create() override;
    void on_alarm(int alarm) override;
    void on_draw() override;

    enum Alarm { press = 1 };

    bool sc = false;    // pressing
    bool busy = false;  // it has pressed

private:
    void pulse();

    double rise;
};

}  // namespace corvantis
