#pragma once

#include "minigames/common/mini_game.h"
#include "minigames/loading_race_parade/race/progress_bar.h"
#include "minigames/loading_race_parade/race/road/spawn_slots.h"

namespace corvantis {

class obj_car;
class obj_pedal;

// The delivery race. The pedals move the camera along a road of random pieces, and the vehicle follows it.
class obj_race_controller : public MiniGame {
public:
    static constexpr double max_spd = 20;  // on the pedal alone

    obj_race_controller() : MiniGame(hint_timer) {}

    // The road's y at that x.
    double get_point_in_road(double x) const;

    // How far the camera is about to move.
    double speed() const { return spd + add_spd_naklona; }
    // One frame of a booster's or the ramp's pull.
    void boost();

    Ref<obj_car> car;
    RaceProgressBar bar;
    SpawnSlots slots;

    double spd = 0;
    bool car_started = false;  // it has driven in
    bool car_grounded = false;
    bool finished_game = false;
    bool md_pedal = false;                // a pedal has the hold
    int coin_collected_started_path = 0;  // coins touched
    int colect_coin = 0;                  // and reported

private:
    enum Alarm { hint_timer, place_items, end_race = 4 };

    void on_create() override;
    void on_room_start() override;
    void on_game_left() override;
    void on_alarm(int alarm) override;
    void on_key_press(Key key) override;
    void on_step() override;
    void on_draw_end() override;
    void on_hint_timer() override;
    void show_hint() override;

    void lay_road();
    void lay_piece(std::string_view name, int ind, double x, bool mirrored);
    void place_pedals();

    void drive();
    void move_camera(double shift);
    int pedal_direction() const;
    void pull_car_to_centre(bool driving_in);
    void move_car(double distance);
    void work_engine(int napr_press);

    void finish();
    void roll_out();
    void leave();

    Ref<obj_pedal> forward_pedal;
    std::vector<Vec2> ds_all_road;  // the whole road's surface, from left to right
    double vx_start = 0;            // the camera's limits
    double vx_max = 0;
    double add_spd_naklona = 0;  // what the slope adds to the speed
    bool active = false;         // the first run's demonstration is still due
    bool snd_play = false;       // the closing phrase has begun
};

}  // namespace corvantis
