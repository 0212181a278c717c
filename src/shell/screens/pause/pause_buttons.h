/*
 * Gives the pause window one kind of button in three versions, which differ only in the choice
 * they carry and in their picture. A press hands the stored choice to the pause object through
 * choose(), so what back, retry and home lead to is decided there, not here. A further button
 * needs its own Choice value and a picture.
 */
#pragma once

#include <string_view>

#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/windows/obj_btn.h"
#include "shell/screens/pause/obj_pause.h"

namespace corvantis {

class PauseChoiceButton : public obj_btn {
protected:
    PauseChoiceButton(obj_pause& pause, obj_pause::Choice choice, std::string_view picture)
        : pause(pause), choice(choice) {
        depth = -20;
        set_sprite(builtin_sprite(picture));
    }

private:
    void on_action() override { pause->choose(choice); }

    Ref<obj_pause> pause;
    obj_pause::Choice choice;
};

// Goes on with the game.
struct obj_pBack : PauseChoiceButton {
    explicit obj_pBack(obj_pause& pause) : PauseChoiceButton(pause, obj_pause::Choice::back, "spr_pBack") {}
};

// Starts the mini-game anew.
struct obj_pRetry : PauseChoiceButton {
    explicit obj_pRetry(obj_pause& pause) : PauseChoiceButton(pause, obj_pause::Choice::retry, "spr_pRetry") {}
};

// Leaves for the stage carousel.
struct obj_pHome : PauseChoiceButton {
    explicit obj_pHome(obj_pause& pause) : PauseChoiceButton(pause, obj_pause::Choice::home, "spr_pHome") {}
};

}  // namespace corvantis
