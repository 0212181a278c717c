#pragma once

#include "runtime/audio/audio.h"
#include "shell/kit/stages/stage_flow.h"
#include "shell/kit/windows/curtain.h"

namespace corvantis {

// Marks a tool that goes as soon as the stage is complete.
class EndsWithStage {
public:
    virtual ~EndsWithStage() = default;
};

// The stage-complete screen, created by the stage's last mini-game. It saves the progress. Behind the closed curtain an
// interstitial may be shown; then the next stage begins.
class obj_win_end : public Curtain {
public:
    void advert_over() override;
    void on_user_event(int event) override;

private:
    enum UserEvent { advert_done = 1 };

    void on_create() override;
    void on_step() override;
    void on_animation_end() override;
    void on_destroy() override;

    void go_on();

    bool ps = false;         // the curtain has closed
    bool inter_end = false;  // and has been let go on
    Voice e_snd;
};

}  // namespace corvantis
