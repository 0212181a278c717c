#pragma once

#include "shell/kit/windows/curtain.h"

namespace corvantis {

// Whoever has to act while the advert curtain still hides the screen.
class CurtainListener {
public:
    virtual void on_curtain_opening() = 0;

protected:
    ~CurtainListener() = default;
};

// The curtain around an interstitial that the pause screen's Home or the endless parade asks for.
class obj_inter_anim : public Curtain {
public:
    // Runs on, and no longer stops when it is closed.
    void go_on();

    void advert_over() override { go_on(); }
    bool holds_dialogs() const override;

private:
    enum Alarm { give_up };

    void on_create() override;
    void on_step() override;
    void on_alarm(int) override { go_on(); }
    void on_animation_end() override;

    void tell_listeners();

    bool continue_anim = false;
    bool start_move = false;  // the listeners were told
};

}  // namespace corvantis
