#pragma once

#include <string>

#include "minigames/common/mini_game.h"
#include "shell/screens/hints/hint.h"

namespace corvantis {

// What the colour station and the earlier one share: first the pistol goes into the tank, then the child pumps.
class FuelGame : public MiniGame {
public:
    enum class Mode { pistol, pump };

    Mode mode = Mode::pistol;
    bool active = false;       // the next hint is a first-run demonstration
    bool race_cheker = false;  // the delivery race follows; known at the end

    static bool first_run();

protected:
    FuelGame();

    static Vec2 vehicle_place();

    void greet(std::string phrase);
    static std::string pump_phrase();
    static std::string pump_hint_phrase();
    HintMode take_hint_mode();  // only the first hint is a demonstration
    void show_pump_hint();
    void announce_pump_demonstration();
    void celebrate_full_tank();

    void on_step() override { release_all_if_suspended(); }
    void on_room_start() override;
    void on_room_end() override;
    void on_draw() override;

    const std::string transport;
};

// Straight on from the station, without loading any cargo.
void leave_for_race_or_field(bool race);

}  // namespace corvantis
