#pragma once

#include <functional>
#include <vector>

#include "runtime/world/instance.h"

// A road that is made up piece by piece while it scrolls past a standing camera. No room uses it at present.
namespace corvantis {

enum class road_type { road, bg, sky };

// A piece of road, landscape or sky.
class obj_bg_el : public Instance {
public:
    explicit obj_bg_el(road_type type) : type(type) {}

    // Moves it by its share of the road's move, and removes it once it has left the room.
    void scroll(double distance);

    const road_type type;
    double paralax_speed = 1;
    int my_id = 0;                // a piece of road's number
    std::vector<Vec2> my_points;  // and its surface
};

struct RoadGenerator {
    // Creates one element at the room's right edge.
    void get_road_gen(road_type kind);

    std::vector<Sprite> bg_arr;  // landscapes; at least one
    std::vector<Sprite> sky_arr;
    std::function<std::vector<Vec2>(int row, int column)> surface_points;

    Sprite spr_road{};  // the road picture that was drawn last
    bool create_static_anim = false;
    int id_bg = 0;  // pieces of road so far
};

// The picture that ends such a road in the current stage.
Sprite get_finish_spr();

}  // namespace corvantis
