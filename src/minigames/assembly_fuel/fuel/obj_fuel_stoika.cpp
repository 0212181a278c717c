/*
 * Keeps the holders' picture apart from the stand's, since the stand lies 100 deeper than the
 * pistols: the three holders appear only when draw_holders() is called from a pistol's own
 * drawing.
 */
#include "minigames/assembly_fuel/fuel/obj_fuel_stoika.h"

#include "runtime/graphics/draw.h"
#include "shell/kit/display/sprite_cache.h"

namespace corvantis {
namespace {

constexpr Vec2 pos_draw_komplekt[] = {{-15, 35}, {-15, -60}, {-15, 129}};

}  // namespace

void obj_fuel_stoika::on_create() {
    set_sprite(loadSprite("gas_new/sprite_fuel/gaz_station_stoika.png", "spr_stoika_fuel"));
    sprite_to_draw = loadSprite("gas_new/sprite_fuel/komplekt.png", "spr_draw_fuel_komplekt");
}

void obj_fuel_stoika::draw_holders() const {
    for (const Vec2 offset : pos_draw_komplekt) draw_sprite(sprite_to_draw, 0, position + offset);
}

}  // namespace corvantis
