#include "minigames/loading_race_parade/race/road/obj_bg_road_race.h"

#include "minigames/loading_race_parade/race/obj_car.h"
#include "minigames/loading_race_parade/race/obj_race_controller.h"
#include "minigames/loading_race_parade/race/road/obj_prep.h"
#include "minigames/loading_race_parade/race/road/road_tables.h"
#include "minigames/loading_race_parade/race/scenery/obj_bg_luja.h"
#include "runtime/graphics/draw.h"
#include "runtime/world/queries.h"
#include "shell/kit/display/sprite_cache.h"

namespace corvantis {
namespace {

constexpr int pieces_per_coin_group = 3;
constexpr Vec2 puddle_offset{-20, 170};

template <class Object>
void destroy_left_of(double x) {
    for (Object& object : each<Object>()) {
        if (object.position.x < x) object.destroy();
    }
}

}  // namespace

obj_bg_road_race::obj_bg_road_race(obj_race_controller& race, std::string_view name, int ind)
    : path_spr(name), ind(ind), race(race) {}

Rect obj_bg_road_race::span() const {
    const double left = ind == 0 ? -piece_width : -piece_width / 2;
    return bounds_of({left, -piece_y, left + piece_width, piece_y});
}

void obj_bg_road_race::put_up_pole() {
    if (path_spr == roads::factory) {
        bol_spr = loadSprite(road_picture("stolb"), "bool_spr");
        joker_road = 400 * scale.x;
    } else if (path_spr == roads::field) {
        bol_spr = loadSprite(road_picture("stolbik"), "bool_spr1");
        joker_road = 359 * scale.x;
    }
}

void obj_bg_road_race::on_step() {
    stream_picture();
    if (ind > 0 && !std::exchange(spawn_obj, true)) add_spawn_slots();
}

void obj_bg_road_race::stream_picture() {
    if (near_camera() && !sprite()) load_picture();
    if (!near_camera() && sprite()) drop_picture();
}

// This is well before it comes into sight, so the picture is decoded by then.
bool obj_bg_road_race::near_camera() const {
    return position.x >= camera().left - piece_width && position.x <= camera().right + piece_width;
}

void obj_bg_road_race::load_picture() {
    set_sprite(loadSprite(road_picture(path_spr), cat("spr_road_ind_", path_spr)));
    if (ind == 0 && sprite() != spr_gear()) sprite().set_origin({sprite().width(), sprite().height() / 2});
}

// The shared picture is freed unless a piece of its kind stands at an edge of the screen; one that merely waits near
// it takes the picture up again in its next step.
void obj_bg_road_race::drop_picture() {
    const auto at_an_edge = [this](const obj_bg_road_race& piece) {
        const Rect box = piece.span();
        const auto crosses = [&](double line) { return box.left <= line && line <= box.right; };
        return piece.path_spr == path_spr && piece.sprite() && (crosses(camera().left) || crosses(camera().right));
    };
    if (!exists<obj_bg_road_race>(at_an_edge) && sprite() != spr_gear()) sprite().free();
    set_sprite({});

    if (path_spr == roads::ramp && position.x < camera().left) clear_road_behind();
}

// There is no way back up the ramp's lip.
void obj_bg_road_race::clear_road_behind() const {
    const double limit = position.x - piece_width;
    destroy_left_of<obj_bg_road_race>(limit);
    destroy_left_of<obj_prep>(limit);
    destroy_left_of<obj_bg_luja>(limit);
}

void obj_bg_road_race::add_spawn_slots() {
    SpawnSlots& slots = race->slots;
    if ((ind - 1) % pieces_per_coin_group == 0) slots.start_point_to_spawn_coin.push_back(slots.size());

    for (int slot = 0; slot < SpawnSlots::per_piece; ++slot) {
        const double offset = SpawnSlots::first_offset + slot * SpawnSlots::spacing;
        if (blocks_slot(offset)) {
            slots.add_blocked();
        } else {
            slots.add(position.x + offset);
        }
    }
}

// The ramp's lip and the mud take the middle of the piece; the mud's edge begins a little further left.
bool obj_bg_road_race::blocks_slot(double offset) const {
    if (path_spr == roads::ramp) return offset >= -380 && offset <= 380;
    if (path_spr == roads::mud) return offset >= -400 && offset <= 380;
    return false;
}

void obj_bg_road_race::on_end_step() {
    if (path_spr == roads::ramp) throw_vehicle();
    if (path_spr == roads::mud && !std::exchange(bbol, true)) {
        create<obj_bg_luja>(position + puddle_offset, *race, obj_bg_luja::Part::back);
    }
}

void obj_bg_road_race::throw_vehicle() const {
    const double beyond_middle = race->car->position.x - position.x;
    if (beyond_middle < -600 || beyond_middle > 300) return;

    if (beyond_middle < 0) {
        race->boost();
    } else if (race->spd < 0) {
        race->spd *= 0.7;
    }
}

// Its picture is taken up well before it comes into sight and decodes aside meanwhile; drawn any sooner, the frame
// would have to wait for it.
void obj_bg_road_race::on_draw() {
    if (span().overlaps(camera())) draw_self();
}

void obj_bg_road_race::on_draw_end() { draw_sprite(bol_spr, 0, {position - Vec2{joker_road, 0}, scale}); }

}  // namespace corvantis
