/*
 * Holds the vehicle together with the dirt, soap and foam that show how far the wash has come. On
 * creation it is stood on the floor and its silhouette sampled twice: a fine grid measures the
 * soaping, a coarse one places the dirt and the sparkles. The foam shape marks fine points through
 * prog_set(), and the front brush shifts dirt_x and soap_xa, at which on_draw() cuts the overlays.
 * When the "action" animation ends, the vehicle goes and the stage is complete.
 */
#include "minigames/action_wash_service/wash/obj_wash_ts.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "minigames/action_wash_service/wash/obj_gwash_pistol.h"
#include "minigames/action_wash_service/wash/obj_shetka.h"
#include "minigames/action_wash_service/wash/obj_star_wash.h"
#include "minigames/action_wash_service/wash/silhouette.h"
#include "minigames/common/mini_game.h"
#include "minigames/common/vehicle.h"
#include "minigames/common/wash_room.h"
#include "runtime/base/random.h"
#include "runtime/base/strings.h"
#include "runtime/graphics/draw.h"
#include "runtime/world/queries.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/stages/stage_tables.h"

namespace corvantis {
namespace {

constexpr double floor_y = 495;
constexpr double soft_edge = 20;
constexpr double drip_speed = 0.6;

struct Stance {
    std::string_view vehicle;
    double scale = 1;
    double drop = 0;
    bool unloaded = false;
};

constexpr Stance stances[] = {
    {"g7_rotary_spreaders", 0.91, 25},  {"g8_selfpropelled_boom_sprayer", 0.91, 25},
    {"g22_pollinator_robot", 0.91, 25}, {"g11_pick_up_platform", 0.93, 20},
    {"g18_transplanter", 0.93, 20},     {"g5_truck", 1, 50},
    {"g27_pickup", 1, 20, true},        {"g24_truck", 1, 0, true},
};

// A vehicle without a row keeps full size, no drop and its cargo slots as they are.
Stance stance_of(std::string_view vehicle) {
    const auto row = std::ranges::find(stances, vehicle, &Stance::vehicle);
    return row == std::end(stances) ? Stance{} : *row;
}

}  // namespace

obj_wash_ts::~obj_wash_ts() {
    dirt.free();
    soap.free();
}

void obj_wash_ts::on_create() {
    depth = -10;
    // Comes before the silhouette, whose points are used as places in the room and so depend on
    // where the vehicle stands.
    take_place();

    const Silhouette silhouette{*this};
    for (const Vec2 point : silhouette.grid(24)) llist.push_back({point});
    llist_big = silhouette.grid(80);
    dirt = silhouette.paint_dirt(llist_big);
    soap = silhouette.paint_soap();

    hide_cargo(skeleton());
    hide_stock_items(skeleton());
}

void obj_wash_ts::take_place() {
    const std::string transport = get_name_ts();
    const Sprite contour = loadSprite(cat("transport/", transport, "/spr_c_", transport, "_0.png"), "spr_contour");
    const Stance stance = stance_of(transport);
    // Replaces the height given at creation. A contour bottom of 150 and a drop of 25 give 495 -
    // 150 + 25 = 370.
    position.y = floor_y - contour.box().bottom + stance.drop;
    set_scale(stance.scale);

    set_sprite(get_garage_anim(transport));
    skeleton().play("__setup");
    if (!stance.unloaded) return;

    for (const char* slot : {"cargo_1", "cargo_2", "cargo_3"}) skeleton().set_attachment(slot, "");
}

double obj_wash_ts::prog_set(const Instance& footprint) {
    // Without a point to reach there is nothing to wait for.
    if (llist.empty()) return 1;

    // Counted before marking, so new points show in the next call's result. With 79 of 100 marked
    // and 3 more covered now, this call returns 0.79 and the next at least 0.82.
    const auto marked_before = std::ranges::count_if(llist, &Point::marked);
    for (Point& point : llist) {
        // A point foams once only, so spraying the same spot again adds no foam and does not count
        // as the child acting.
        if (point.marked || !footprint.shape_contains(point.position)) continue;

        point.marked = true;
        child_acted();
        burst_foam(point.position);
    }
    return static_cast<double>(marked_before) / static_cast<double>(llist.size());
}

void obj_wash_ts::burst_foam(Vec2 place) {
    // The factor 1.0 makes doubles of the integers, which braces would otherwise refuse as
    // narrowing.
    const auto near = [place] { return place + Vec2{1.0 * random_int(-13, 13), 1.0 * random_int(-13, 13)}; };
    for (int clinging = 0; clinging < 4; ++clinging) foam.add(near());

    const Vec2 drip = near();
    // Four bubbles are added without a speed; this fifth one gets between 0.6 and 3.
    foam.add(drip, drip_speed * random_int(1, 5));
}

void obj_wash_ts::sparkle() const {
    for (const Vec2 point : llist_big) {
        // Each point has one chance in five, so the stars differ from wash to wash.
        if (random_int(1, 5) == 3) create<obj_star_wash>(point);
    }
}

void obj_wash_ts::on_animation_end() {
    // The end of another animation, such as "__setup", must not finish the stage.
    if (!skeleton().playing("action")) return;

    destroy();
    complete_wash_room_stage();
}

void obj_wash_ts::on_draw() {
    draw_self();
    draw_between(dirt, 0, dirt_x, 0.7);
    if (exists<obj_shetka>()) draw_between(soap, soap_xa, room_size().x, 0.6);
    // While the gun is there the dirt gets a second coat: two layers at 0.7 let only 0.3 * 0.3 =
    // 0.09 of the paint through.
    if (exists<obj_gwash_pistol>()) draw_between(dirt, 0, dirt_x, 0.7);
    foam.draw(bubble_sprite(), {.scale = {0.3, 0.3}, .alpha = 0.9});
}

void obj_wash_ts::draw_between(const Sprite& overlay, double left, double right, double opacity) const {
    // This is also how scrubbed dirt disappears, once dirt_x is 0.
    if (right <= left) return;

    // The cut applies for as long as clip lives, so the sprite has to be drawn within this scope.
    const ShaderScope clip{shd_rectCutOutSmooth{{left, 0, right, room_size().y}, soft_edge}};
    draw_sprite(overlay, 0, {.position = position, .alpha = opacity});
}

obj_wash_ts& washed_vehicle() { return *first<obj_wash_ts>(); }

Sprite bubble_sprite() { return builtin_sprite("spr_bubble"); }

}  // namespace corvantis
