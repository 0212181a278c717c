#include "minigames/loading_race_parade/race/scenery/obj_paralax_controller.h"

#include "minigames/loading_race_parade/race/road/road_tables.h"
#include "runtime/base/random.h"
#include "runtime/graphics/draw.h"
#include "runtime/world/world.h"
#include "shell/kit/display/sprite_cache.h"

namespace corvantis {
namespace {

constexpr int landscape_tiles = 12;
constexpr int landscape_kinds = 4;
constexpr int sky_tiles = 3;

Sprite load_tile(std::string_view name) { return loadSprite(road_picture(name), cat("spr_roadparalax_", name)); }

}  // namespace

void obj_paralax_controller::on_create() {
    back.tiles.assign(sky_tiles, load_tile("bg_delivery_sky_1"));

    for (int previous = 0; std::ssize(front.tiles) < landscape_tiles;) {
        const int kind = random_int(1, landscape_kinds);
        if (std::exchange(previous, kind) != kind) front.tiles.push_back(load_tile(cat("bg_delivery_", kind)));
    }
}

void obj_paralax_controller::on_end_step() {
    back.follow_camera();
    front.follow_camera();
}

void obj_paralax_controller::on_draw() {
    // The bands paint the room's colour only: what lies behind keeps the opacity that it has.
    const BlendScope colour_only{Blend::colour_only};
    back.draw();
    front.draw();
}

// Both ends of the ring are out of sight, so a tile can go from one to the other unseen.
void obj_paralax_controller::Band::follow_camera() {
    const double lead = camera().left * par_mnojitel + adder - (camera().left - piece_width / 2);
    if (lead < 0) {
        adder += piece_width;
        std::rotate(tiles.begin(), tiles.begin() + 1, tiles.end());
    } else if (lead > 0) {
        adder -= piece_width;
        std::rotate(tiles.begin(), tiles.end() - 1, tiles.end());
    }
}

void obj_paralax_controller::Band::draw() const {
    Vec2 place{camera().left * par_mnojitel + adder, piece_y};
    for (const Sprite& tile : tiles) {
        if (tile.bounds().moved(place).overlaps(camera())) draw_sprite(tile, 0, place);
        place.x += piece_width;
    }
}

}  // namespace corvantis
