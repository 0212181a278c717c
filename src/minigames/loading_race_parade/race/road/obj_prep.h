#pragma once

#include "runtime/world/instance.h"
#include "shell/kit/sound_assets.h"

namespace corvantis {

class obj_race_controller;

// Something that lies on the road and reacts to the vehicle's first touch.
class obj_prep : public Instance {
public:
    enum class Mode {
        colect,  // a coin, which flies to the progress bar
        speed,   // a booster
        box,     // an obstacle, which is pushed along while it breaks
    };

    struct Obstacle {
        std::string_view name;  // of its animation, and in the reports
        Sound sound;
    };

    static constexpr double booster_height = 25;  // above the road

    obj_prep(obj_race_controller& race, Mode mode);
    obj_prep(obj_race_controller& race, Obstacle type, int prep_ind);

    const Mode mode;
    const Obstacle type{};
    const int prep_ind = 0;         // an obstacle's number
    int coin_index = 0;             // a coin's group
    bool visual_speedster = false;  // the ramp's booster; the speed comes from the ramp
    bool bol = false;               // the vehicle has touched it
    bool pt_start = false;          // a coin is on its way to the bar

private:
    enum Alarm { restore_gains, old_enough };

    void on_create() override;
    void on_alarm(int alarm) override;
    void on_animation_end() override;
    void on_key_press(Key key) override;
    void on_step() override;
    void on_collisions() override;
    void on_draw() override;
    void on_draw_end() override;

    void touch();
    void fly_to_bar();
    void shoot_ahead();
    void tumble_ahead();
    void remove_on_middle_release();

    Ref<obj_race_controller> race;
    int my_num_collected = 0;   // how many coins took off before this one
    bool alph_collect = false;  // it has landed, and fades
    double speed_size = 1;
    double tolchok = 0;  // an obstacle's push, in units a frame
    bool can_snd = false;
    bool start_snd = false;
    bool send_ev_prep = false;
    bool shows_position = false;
    bool middle_was_held = false;
};

// The crop of the current house.
Sprite get_coin_type();

// One of the race's small pictures.
Sprite race_sprite(std::string_view file, std::string_view cache_name);

}  // namespace corvantis
