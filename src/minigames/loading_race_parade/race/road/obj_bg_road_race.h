#pragma once

#include "runtime/world/instance.h"

namespace corvantis {

class obj_race_controller;

// One piece of the road. It holds its picture only while the camera is near.
class obj_bg_road_race : public Instance {
public:
    obj_bg_road_race(obj_race_controller& race, std::string_view name, int ind);

    const std::string_view path_spr;  // its kind
    const int ind;                    // its place among the random pieces, from 1; 0 for the start and the finish

    // The stretch of the room that its picture covers.
    Rect span() const;

    void stream_picture();
    void put_up_pole();
    void hide_pole() { bol_spr = {}; }

private:
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;
    void on_draw_end() override;

    bool near_camera() const;
    void load_picture();
    void drop_picture();
    void clear_road_behind() const;
    void add_spawn_slots();
    bool blocks_slot(double offset) const;
    void throw_vehicle() const;

    Ref<obj_race_controller> race;
    bool spawn_obj = false;  // its slots are added
    bool bbol = false;       // its puddle is laid
    Sprite bol_spr;          // the pole, which stands in front of the vehicle
    double joker_road = 0;   // how far to the left of the piece's x
};

}  // namespace corvantis
