#pragma once

#include <array>
#include <string>

#include "minigames/assembly_fuel/fuel/cap_tables.h"
#include "minigames/assembly_fuel/fuel/fuel_game.h"
#include "runtime/base/clock.h"

namespace corvantis {

class obj_fuel_cover;
class obj_fuel_pistol;
class obj_fuel_trans;

// The colour fuel station: the child finds the pistol whose cap matches the tank's, puts it in, and pumps.
class obj_fuel_controller : public FuelGame {
public:
    bool dev_mode = false;                      // Shift was held on the desktop: a pistol sticks to the pointer
    int dev_tap_cnt = 3;                        // for the fuel editor
    std::string combination_color = "default";  // the tank's colour, once the caps are dealt
    std::array<Ref<obj_fuel_pistol>, pistol_count> obj_pistol;  // on the stand, from the top

    // The steps of the game, in their order.
    void pistol_matched();
    void tank_full();
    void cap_closed();
    void vehicle_gone() const;

    void report(std::string_view action) const;
    void report_wrong_pistol() const;

private:
    void on_create() override;
    void on_key_press(Key key) override;
    void on_hint_timer() override;
    void show_hint() override;

    void create_pistols(const CapSet& caps);
    std::string hint_phrase() const;
    void show_pistol_hint();

    std::string label;  // of the reports: "color_fuel_station_2_red"
    Ref<obj_fuel_cover> cover;
    Ref<obj_fuel_trans> trans;
    bool say_smth = true;  // the next hint begins with a phrase
    bool end_game = false;
    Stopwatch time_start_lvl;
};

}  // namespace corvantis
