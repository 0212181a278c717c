#include "minigames/loading_race_parade/parade/obj_parade_ts.h"

#include "minigames/common/vehicle.h"
#include "minigames/loading_race_parade/parade/obj_parade.h"
#include "minigames/loading_race_parade/parade/obj_parade_bubble.h"
#include "runtime/world/queries.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/display/view.h"

namespace corvantis {
namespace {

constexpr double half_length = 200;
constexpr double end_of_road = max_width + 2 * half_length;  // out of sight on the widest screen too

}  // namespace

void obj_parade_ts::on_create() {
    const bool pickup = name == "g27_pickup";
    depth = usual_depth;
    position.y += pickup ? 30 : -10;
    set_scale(pickup ? 0.4 : 0.55);

    drive();
    set_alarm(tie_balloons, 1);
    // The very first frame is drawn before any step.
    dress_when_near();
}

// Its pictures decode behind the frames while it covers the last stretch, so that no frame waits for them.
void obj_parade_ts::dress_when_near() {
    constexpr double decoding_stretch = 2 * half_length;
    if (sprite() || position.x < view_x() - 2 * half_length - decoding_stretch) return;

    set_sprite(loadSprite(cat("garage/", name, "_garage.json"), cat("spr_garage_ts", name)));
    skeleton().play("parade");
    if (name == "g20_fair_truck") show_house_cargo(skeleton(), name);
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
    dress_when_near();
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
