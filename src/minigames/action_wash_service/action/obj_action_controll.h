#pragma once

#include "minigames/common/mini_game.h"
#include "shell/kit/sound/snd.h"
#include "shell/kit/stages/stage_tables.h"

namespace corvantis {

// The field scene, in which the vehicle does its work, tap by tap.
class obj_action_controll : public MiniGame {
public:
    obj_action_controll() : MiniGame(hint) {}

    bool active = false;  // the first-run demonstration is still to come, and taps do nothing

    bool has_race() const { return race_cheker != RaceSetup::none; }

    // An action has ended, and it was not the last.
    void wait_for_tap();
    void end_next_frame() { set_alarm(end, 1); }

private:
    enum Alarm { hint = 0, end = 1 };

    void on_create() override;
    void on_begin_step() override;
    void on_alarm(int alarm) override;
    void on_draw() override;
    void on_hint_timer() override;
    void show_hint() override;
    void on_back_from_pause() override;

    bool create_skeletons(const std::vector<std::string_view>& anim_arr);

    RaceSetup race_cheker = RaceSetup::none;
    bool say_smth = true;                 // the next hint begins with a phrase
    bool draw_banner_on_windows = false;  // the scene needs the banner's corner
};

// Takes the next name from queue_sfx and plays it.
Voice play_queued_sound(Play play);

}  // namespace corvantis
