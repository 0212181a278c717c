#pragma once

#include "minigames/assembly_fuel/fuel/fuel_game.h"

namespace corvantis {

class obj_garage_ts;
class obj_gfuel_pistol;

// The earlier fuel station, with a single gun. No stage leads to it, and its pump never unlocks.
class obj_fuel_controll : public FuelGame {
public:
    void gun_inserted();
    void finish();

private:
    void on_create() override;
    void on_draw_end() override;
    void on_hint_timer() override;
    void show_hint() override;

    std::string hint_phrase() const;

    Ref<obj_garage_ts> vehicle;
    Ref<obj_gfuel_pistol> gun;
    Sprite hook;
};

}  // namespace corvantis
