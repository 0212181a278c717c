/*
 * Puts the vehicle on the road and makes it ride the bumps. move_by shifts the car and both wheel
 * contacts and looks up the road under each; on_step then brings the contacts to that road and
 * derives the body's angle and height from them. on_end_step copies the result to the separate
 * wheels and sets how fast they turn. Change the car's x only through move_by, or the contacts
 * stay behind.
 */
#include "minigames/loading_race_parade/race/obj_car.h"

#include <numeric>

#include "minigames/common/stage_loads.h"
#include "minigames/common/vehicle.h"
#include "minigames/loading_race_parade/race/obj_race_controller.h"
#include "minigames/loading_race_parade/race/scenery/obj_luja_spray.h"
#include "runtime/graphics/draw.h"
#include "runtime/world/queries.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/stages/stage_tables.h"
#include "shell/kit/support/debug_log.h"

namespace corvantis {
namespace {

constexpr double car_depth = -100;
constexpr double car_scale = 0.5;
constexpr double ride_height = 150 * car_scale;
constexpr double frames_per_unit = 0.1;  // of the driving animation
constexpr std::string_view whell_slots[] = {"wheel-1", "wheel-2", "wheel-3", "wheel_1", "wheel_2", "wheel_3"};

// Goes by the bone a slot hangs on, not by the slot's own name.
bool is_wheel(const Skeleton& skeleton, std::string_view slot) {
    return std::ranges::find(whell_slots, skeleton.slot_bone(slot)) != std::end(whell_slots);
}

// Moving 15 to the right gives 1.5 frames, and moving left gives a negative speed. It must run
// after the part has moved.
void roll(Instance& part) { part.frame_speed = (part.position.x - part.previous_position.x) * frames_per_unit; }

Sprite make_shadow() {
    constexpr Vec2 size{116, 116};

    const Surface surface = Surface::create(size);
    {
        const TargetScope target{surface};
        draw_sprite(builtin_sprite("spr_brush_circ"), 0, {size / 2, {1, 1}, 45, colours::black, 0.75});
    }
    const Sprite shadow = surface.to_sprite();
    shadow.centre_origin();
    surface.free();
    return shadow;
}

}  // namespace

// A wheel falls, but the road lifts it at once.
void obj_car::Wheel::follow_road() {
    // y grows downwards. From 100 to a road at 120 the contact falls to 108, then to a little over
    // 116, and min stops it at 120 in the third frame. The frame after that resets grav.
    if (contact.y < road_y) {
        contact.y = std::min(contact.y + grav, road_y);
        grav += def_grav / frame_rate;
    } else {
        contact.y = road_y;
        grav = def_grav;
    }
}

obj_car::obj_car(obj_race_controller& race) : race(race) {}

void obj_car::on_create() {
    depth = car_depth;
    set_scale(car_scale);
    left = {position + Vec2{-100, ride_height}, position.y + ride_height};
    right = {position + Vec2{100, ride_height}, position.y + ride_height};

    const std::string vehicle = get_name_ts();
    set_sprite(get_garage_anim(vehicle));
    skeleton().hide_slot("shadow");
    show_house_cargo(skeleton(), vehicle);
    show_loads_on_board(skeleton(), vehicle);
    // Taken while it has its wheels, and before smoke and slipstream stretch it.
    if (skeleton()) set_mask(skeleton().bounds({}));
    for (const std::string& slot : skeleton().slot_names()) {
        if (is_wheel(skeleton(), slot)) skeleton().hide_slot(slot);
    }
    skeleton().play("parade");

    shadow_spr = make_shadow();
    spray = create_at_depth<obj_luja_spray>(position, depth - 1, *race);
    whells = create<obj_car_whells>(position);
    // Until this alarm no wheels show: the body's are hidden, and whells has no sprite yet.
    set_alarm(fit_wheels, 2);
}

void obj_car::on_alarm(int) {
    find_wheel(left, "wheel-1", "left");
    find_wheel(right, "wheel-2", "right");
    if (!whells) return;

    whells->set_sprite(sprite());
    Skeleton& wheels = whells->skeleton();
    wheels.play("parade");
    for (const std::string& slot : wheels.slot_names()) {
        if (!is_wheel(wheels, slot)) wheels.hide_slot(slot);
    }
}

void obj_car::find_wheel(Wheel& wheel, std::string_view bone, std::string_view side) {
    const auto found = skeleton().bone(bone, *this);
    // Without the bone the contact keeps the place 100 to the side that on_create gave it.
    if (!found) return dlog(*this, cat("NETU KOLESA! ", side));

    wheel.contact.x = found->position.x;
    sd(bone, ": ", found->position.x, ", ", found->position.y);
}

void obj_car::move_by(double distance) {
    position.x += distance;
    for (Wheel* wheel : {&left, &right}) {
        wheel->contact.x += distance;
        wheel->road_y = race->get_point_in_road(wheel->contact.x);
    }
}

bool obj_car::play_once(std::string_view animation) {
    if (skeleton().playing(animation)) return false;

    skeleton().play(animation);
    return true;
}

void obj_car::drive_off() {
    // roll_out calls this every frame, but only the first call gets past here, as the skeleton
    // stays on "action" after that has ended.
    if (!play_once("action")) return;

    for (const std::string& slot : skeleton().slot_names()) {
        if (is_wheel(skeleton(), slot)) skeleton().show_slot(slot);
    }
    corvantis::destroy(whells);
}

void obj_car::on_step() {
    left.follow_road();
    right.follow_road();
    angle = left.contact.y == right.contact.y ? 0 : direction(left.contact, right.contact);
    // Contacts at 300 and 320 put the car at 310 - 75 = 235.
    position.y = std::midpoint(left.contact.y, right.contact.y) - ride_height;
    race->car_grounded = car_grounded();
    spray->position = right.contact;
}

void obj_car::on_end_step() {
    if (skeleton().playing("parade")) {
        roll(*this);
    } else if (visible) {
        frame_speed = 1;
    }
    if (!whells) return;

    // Must come before roll, which reads how far the wheels have just moved.
    static_cast<Placement&>(*whells) = {position, scale, angle};
    whells->depth = depth - 1;
    roll(*whells);
}

void obj_car::on_animation_end() {
    if (skeleton().playing("action")) {
        visible = false;
        frame_speed = 0;
    } else if (!skeleton().playing("parade")) {
        skeleton().play("parade");
    }
}

void obj_car::on_draw() {
    constexpr Vec2 half_thickness{0, 10};
    constexpr double overhang = 25;
    constexpr double gone_at = 20;

    // Wheels 4 and 12 above the road average 8, which leaves the shadow an opacity of 1 - 8 / 20 =
    // 0.6. From 20 upwards it is gone.
    const double height = std::midpoint(std::abs(left.height_above_road()), std::abs(right.height_above_road()));
    const Vec2 rear{left.contact.x - overhang, left.road_y};
    const Vec2 front{right.contact.x + overhang, right.road_y};
    draw_sprite_quad(shadow_spr, 0,
                     {rear - half_thickness, front - half_thickness, front + half_thickness, rear + half_thickness},
                     1 - std::min(height / gone_at, 1.0));
    draw_self();
}

void obj_car::on_room_end() {
    if (!room_persistent()) shadow_spr.free();
}

}  // namespace corvantis
