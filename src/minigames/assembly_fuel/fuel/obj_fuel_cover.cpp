#include "minigames/assembly_fuel/fuel/obj_fuel_cover.h"

#include "minigames/assembly_fuel/fuel/obj_fuel_controller.h"
#include "runtime/world/queries.h"
#include "shell/kit/display/obj_empty.h"
#include "shell/kit/display/sprite_cache.h"

namespace corvantis {
namespace {

constexpr Vec2 open_lid{-50, -55};
// Behind the cap and still in front of the vehicle, which stands a whole layer behind the cap: at the vehicle's layer
// the glow would be drawn first, under the vehicle, and the child would never see it.
constexpr double sun_behind = 0.5;

}  // namespace

void obj_fuel_cover::on_create() {
    set_sprite(loadSprite("gas_new/gaz_station_color_ krishka.json", "fuel_cover"));
    skeleton().play("action_1");
    show_cap(skeleton(), cap);

    fuel_sun = create_obj_sprite("fuel_sun", "menu/fx_sun.json", position + open_lid, depth + sun_behind);
    fuel_sun->set_scale(0.5);
    fuel_sun->visible = false;
}

void obj_fuel_cover::close() {
    skeleton().play("action_2");
    fuel_sun->destroy();
}

void obj_fuel_cover::on_animation_end() {
    if (skeleton().playing("action_1")) {
        fuel_sun->visible = true;
        skeleton().play("idle_1");
    } else if (closing()) {
        station->cap_closed();
        destroy();
    }
}

}  // namespace corvantis
