#include "minigames/loading_race_parade/parade/obj_parade_ts.h"

#include "minigames/common/vehicle.h"
#include "minigames/loading_race_parade/parade/obj_parade.h"
#include "minigames/loading_race_parade/parade/obj_parade_bubble.h"
#include "runtime/base/random.h"
#include "runtime/world/queries.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/display/view.h"

namespace corvantis {
namespace {

constexpr double speed = 6.5;
constexpr double half_length = 200;
constexpr double end_of_road = max_width + 2 * half_length;  // out of sight on the widest screen too

}  // namespace

void obj_parade_ts::on_create() {
    const bool pickup = name == "g27_pickup";
    depth = usual_depth;
    position.y += pickup ? 30 : -10;
    set_scale(pickup ? 0.4 : 0.55);
    set_sprite(loadSprite(cat("garage/", name, "_garage.json"), cat("spr_garage_ts", name)));
    skeleton().play("parade");
    // Or the whole line would blink and puff at the same moment.
    set_frame(random_real(0, frame_count()));
    if (name == "g20_fair_truck") show_house_cargo(skeleton(), name);

    drive();
    set_alarm(tie_balloons, 1);
}

void obj_parade_ts::drive() { move_to({end_of_road, position.y}, speed); }

void obj_parade_ts::set_back(double distance) {
    position.x -= distance;
    if (on_path()) drive();
}

void obj_parade_ts::on_alarm(int) {
    const auto offsets = get_bubble_pos(name);
    if (!offsets) return;

    for (const Vec2 offset : *offsets) create<obj_parade_bubble>(position, parade, *this, offset);
}

void obj_parade_ts::on_step() {
    if (position.x > game_width() + half_length) destroy();
}

void obj_parade_ts::on_draw() {
    // Most of the line is waiting out of sight, and need not be posed.
    if (position.x > view_x() - 2 * half_length) draw_self();
}

void obj_parade_ts::on_destroy() {
    for (obj_parade_bubble& balloon : each<obj_parade_bubble>()) {
        if (balloon.idd == Ref<obj_parade_ts>{*this}) balloon.destroy();
    }
    parade->vehicle_left(*this);
}

}  // namespace corvantis
