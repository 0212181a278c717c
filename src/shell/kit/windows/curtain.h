#pragma once

#include <string_view>

#include "runtime/world/instance.h"

namespace corvantis {

// The barn doors that shut over the whole screen, stay shut for an advert, and open again on the next room.
class Curtain : public Instance {
public:
    static constexpr int closed_frame = 29;

    // While this is true, dialogs neither close nor act.
    virtual bool holds_dialogs() const { return false; }

    // The wait for an interstitial is over, however it went.
    virtual void advert_over() = 0;

protected:
    static constexpr double stage_end_depth = -99999999999;  // in front of every window

    virtual std::string_view animation() const { return "UI/win_end/wash_screen.json"; }

    void on_create() override;
    void on_draw() override;
    void on_destroy() override;

    // A curtain without its animation has reached every frame, so that nothing waits for it.
    bool reached_frame(int number) const { return broken() || reached(frame(), number); }
    bool broken() const { return skeleton().frame_count() <= closed_frame; }
};

bool curtain_holds_dialogs();

}  // namespace corvantis
