#pragma once

#include "runtime/world/instance.h"

namespace corvantis {

class obj_race_controller;

// One half of the mud puddle, which swells as the vehicle comes near. The back half brings the front one.
class obj_bg_luja : public Instance {
public:
    enum class Part { back, front };

    obj_bg_luja(obj_race_controller& race, Part part);

    const Part ind;

private:
    enum Alarm { appear };

    void on_create() override { set_alarm(appear, 1); }
    void on_alarm(int alarm) override;
    void on_step() override;
    void on_draw() override;

    // 1 with the vehicle in the middle of it, 0 at the limit of its reach, and less beyond.
    double closeness() const;

    Ref<obj_race_controller> race;
    bool start_snd = false;  // it has sounded for this approach
    int frame_vawes = 0;
};

// The skeleton of the puddle and of the splash.
Sprite mud_sprite();

// How much the vehicle stirs the mud at its present speed, from 0 to 1.
double mud_speed_factor(const obj_race_controller& race);

}  // namespace corvantis
