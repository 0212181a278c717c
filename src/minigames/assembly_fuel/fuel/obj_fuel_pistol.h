#pragma once

#include "minigames/assembly_fuel/fuel/cap_tables.h"
#include "shell/kit/touch/obj_drag.h"

namespace corvantis {

class obj_fuel_controller;
class obj_fuel_cover;
class obj_hose;

// One of the three pistols on the stand. Its position is the tip of its spout.
class obj_fuel_pistol : public obj_drag {
public:
    obj_fuel_pistol(Ref<obj_fuel_controller> station, const obj_fuel_cover& cover, int ind, Colour body, Cap cap);

    const int ind;             // on the stand, from the top
    int dev_active_color = 0;  // an index into fuel_colors, read by the fuel editor; nothing changes it
    const Cap cap;
    const Vec2 bak_pos;  // the tank's mouth

    bool placed = false;        // it is in the tank, or gliding into it
    bool start_shader = false;  // what has sunk into the tank is cut off
    bool ned_draw = false;      // a hint points at it

    bool matches() const { return cap == wanted; }
    bool at_home() const { return !md && !on_path() && position.x == start_position.x; }

    // For the hint hand.
    void hold_at(Vec2 hand);
    void let_go();

    void swing_to(Vec2 place);  // quickly at first, then slowly

    // The station is over.
    void fly_home();

    void on_user_event(int event) override;

private:
    enum UserEvent { mistake_told };
    enum class Leg { none, up, insert };

    void on_create() override;
    void on_press() override;
    void on_release() override;
    void on_step() override;
    void on_path_end() override;
    void on_end_step() override;
    void on_draw() override;
    void on_draw_end() override;

    void follow_within_reach();
    void settle_on_stand();
    void insert();
    void tilt(double degrees);
    void tell_mistake_if_near();
    void stay_in_view();
    double way_done() const;

    Ref<obj_fuel_controller> station;
    Ref<obj_hose> myhose;
    Cap wanted;
    Colour my_col;  // of its body
    Leg leg = Leg::none;
    bool end_game = false;
    bool snd_chek = false;          // the phrase about this wrong pistol is playing
    bool mistake_unheard = false;   // it could not be played, and the pistol has not left the tank since
    bool need_send_ev_rekl = true;  // the next drop is reported
};

}  // namespace corvantis
