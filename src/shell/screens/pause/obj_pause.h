#pragma once

#include <optional>

#include "services/adverts/obj_inter_anim.h"
#include "shell/kit/state/globals.h"
#include "shell/kit/state/room.h"
#include "shell/kit/touch/mtObj.h"

namespace corvantis {

// Parks the game's room and shows the pause room over a screenshot of it. Whatever the child chooses, the way leads
// back through the game's room, so that the mini-game can go on or clean up.
class obj_pause : public Instance, public BackKeyListener, public CurtainListener {
public:
    enum class Choice { back, retry, home };

    // Refused while the advert curtain is drawn.
    void choose(Choice choice);

    // The game has ended in the very frame in which the pause was asked for.
    void call_off();

    void on_user_event(int event) override;

private:
    enum Alarm { ask_for_advert = 1 };
    enum UserEvent { dimmer_tapped = 1, advert_done = 2 };

    void on_create() override;
    void on_room_end() override;
    void on_room_start() override;
    void on_alarm(int alarm) override;
    void on_back_key() override { choose(Choice::back); }
    void on_curtain_opening() override { return_to_game(Choice::home); }
    void on_draw() override;
    void on_destroy() override;

    void show_buttons();
    void start_going_home();
    void return_to_game(Choice choice);
    void carry_out_choice();

    Room goto_room = room();
    int act_chapt = global().cur_chapter;  // the house that Retry plays again
    std::optional<Choice> mode;
    Sprite scr_sprite;  // the screenshot
};

}  // namespace corvantis
