#pragma once

#include "shell/screens/hints/hint.h"

namespace corvantis {

class MiniGame;
class obj_gfuel_pistol;

// The earlier station's hand, which takes the gun to the tank.
class gas_help : public Hint {
public:
    gas_help(HintMode mode, Ref<MiniGame> station, Ref<obj_gfuel_pistol> gun)
        : Hint(mode), station(std::move(station)), idd(std::move(gun)) {}

private:
    enum Alarm { start, leave };

    void on_create() override;
    void on_alarm(int alarm) override;
    void on_step() override;
    void on_path_end() override;
    void on_draw() override {}
    void on_draw_end() override { draw_self(); }
    void on_destroy() override;

    void take_gun();
    void put_gun_back();

    Ref<MiniGame> station;
    Ref<obj_gfuel_pistol> idd;
    bool drag_item = false;
};

}  // namespace corvantis
