#pragma once

#include <string>
#include <string_view>

#include "minigames/action_wash_service/wash/wash_tool.h"
#include "minigames/common/mini_game.h"

namespace corvantis {

// Runs the car wash: soap with the foam gun, scrub and rinse with the brushes, praise, drive off.
class obj_wash_controll : public MiniGame, public WashRoomGame {
public:
    obj_wash_controll() : MiniGame(hint) {}

    std::string_view game_name() const override { return "car_wash"; }

    void soap_done();
    void wash_done();
    void demonstration_given() { active = false; }

private:
    enum Alarm { hint = 0, drive_off = 1, retry_hint = 3, banner = 8 };
    enum class Phase { soap = 1, brush = 2 };  // as the phrases number them

    void on_create() override;
    void on_room_start() override;
    void on_alarm(int alarm) override;
    void on_key_press(Key key) override;
    void on_step() override { release_all_if_suspended(); }
    void on_draw() override;
    void on_hint_timer() override;
    void show_hint() override;

    void begin_phase(Phase phase);
    std::string hint_phrase() const;
    Ref<WashTool> tool() const;

    Phase mode = Phase::soap;
    bool active = false;   // the phase's demonstration is still to come
    bool say_smth = true;  // the next hint begins with a phrase
};

// Only while the room holds the wash.
obj_wash_controll& wash();

// Sets the backdrop and starts the game.
void build_car_wash();

}  // namespace corvantis
