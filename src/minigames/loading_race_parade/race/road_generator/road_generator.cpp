/*
 * Makes one element per call at the room's right edge, as road, landscape or sky. Scrolling then
 * carries it left, the distant kinds more slowly, until it removes itself.
 */
#include "minigames/loading_race_parade/race/road_generator/road_generator.h"

#include "minigames/loading_race_parade/race/road/road_tables.h"
#include "runtime/base/random.h"
#include "runtime/world/world.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/stages/stage_tables.h"

namespace corvantis {
namespace {

// Each road picture's row and column in the table of surfaces.
constexpr std::pair<int, int> surfaces[] = {{0, 3}, {0, 1}, {0, 2}, {0, 0}, {1, 0}, {1, 1}, {1, 2}, {1, 3}};
constexpr int animated_road = 5;

}  // namespace

void obj_bg_el::scroll(double distance) {
    position.x -= distance * paralax_speed;
    // The origin has to be more than a whole piece left of zero before the element goes.
    if (position.x < -piece_width) destroy();
}

void RoadGenerator::get_road_gen(road_type kind) {
    // The road picture is drawn for landscape and sky too, so those calls also replace spr_road
    // and may set the animation flag.
    const int road = random_int(0, std::size(surfaces) - 1);
    spr_road = loadSprite(road_picture(cat("road_", road + 1)), cat("spr_road_", road + 1));
    // The flag is only raised here, so whoever acts on it has to lower it.
    if (road == animated_road) create_static_anim = true;
    const Sprite landscape = pick(bg_arr);
    const Sprite sky = pick(sky_arr);

    const auto element = create<obj_bg_el>({room_size().x, piece_y}, kind);
    switch (kind) {
        case road_type::road:
            element->set_sprite(spr_road);
            // Counting up first makes the first piece number 1.
            element->my_id = ++id_bg;
            element->my_points = surface_points(surfaces[road].first, surfaces[road].second);
            return;
        case road_type::bg:
            element->set_sprite(landscape);
            element->depth = 2;
            element->paralax_speed = 0.7;
            return;
        case road_type::sky:
            element->set_sprite(sky);
            element->depth = 3;
            element->paralax_speed = 0.49999988888;
    }
}

Sprite get_finish_spr() {
    // These are the stages whose routes in road_tables.cpp finish at the field, so both lists have
    // to change together.
    const bool at_field = stage_is(wheat, 4) || stage_is(strawberry, 1) || stage_is(corn, 2) ||
                          stage_is(sunflower, 3) || stage_is(citrus, 5) || stage_is(citrus, 8);
    return loadSprite(cat("background/", at_field ? roads::field : roads::factory, ".png"), "spr_road_finish");
}

}  // namespace corvantis
