#pragma once

#include "runtime/world/instance.h"

namespace corvantis {

class obj_race_controller;

// The vehicle's skeleton once more, with only its wheels showing, so that they roll whatever the body does.
class obj_car_whells : public Instance {};

// The stage's vehicle on the road. The controller moves it along; it follows the road up and down by itself.
class obj_car : public Instance {
public:
    static constexpr double def_grav = 8;

    // Where a wheel touches the ground.
    struct Wheel {
        void follow_road();
        double height_above_road() const { return road_y - contact.y; }

        Vec2 contact;
        double road_y = 0;
        double grav = def_grav;  // how far it falls in a frame
    };

    explicit obj_car(obj_race_controller& race);

    void move_by(double distance);
    bool car_grounded() const { return left.height_above_road() == 0 && right.height_above_road() == 0; }

    // A flourish after which it drives on. False when that one is already playing.
    bool play_once(std::string_view animation);
    void drive_off();

    Wheel left;
    Wheel right;
    Ref<obj_car_whells> whells;

private:
    enum Alarm { fit_wheels = 1 };

    void on_create() override;
    void on_alarm(int alarm) override;
    void on_step() override;
    void on_end_step() override;
    void on_animation_end() override;
    void on_draw() override;
    void on_room_end() override;

    void find_wheel(Wheel& wheel, std::string_view bone, std::string_view side);

    Ref<obj_race_controller> race;
    Ref<Instance> spray;
    Sprite shadow_spr;
};

}  // namespace corvantis
