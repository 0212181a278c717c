/*
 * Moves the hook and loads the vehicle in one of two ways: the finger carries a load close to its
 * drop point, or lets go early and the hook flies there along a path. Both end in set_down(),
 * which passes the load on with place() and frees the hook. The end step limits the hook's
 * position after all other movement, then turns the pulley and the trolley's wheels by what is
 * left of it.
 */
#include "minigames/loading_race_parade/loading/obj_kran.h"

#include "minigames/loading_race_parade/loading/caretka.h"
#include "minigames/loading_race_parade/loading/obj_car_load.h"
#include "minigames/loading_race_parade/loading/obj_gruz.h"
#include "minigames/loading_race_parade/loading/obj_load.h"
#include "runtime/graphics/draw.h"
#include "runtime/world/queries.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/display/view.h"
#include "shell/kit/sound/snd.h"
#include "shell/kit/support/instances.h"

namespace corvantis {
namespace {

constexpr double catch_distance = 130;  // from the top of a load
constexpr double drop_distance = 90;
constexpr double near_home = 20;
constexpr double delivery_speed = 15;
constexpr double lowest_y = 350;
constexpr double left = -1;
constexpr double right = 1;

}  // namespace

void obj_kran::on_create() {
    set_sprite(loadSprite("game_load/hook.json", "load_hook_spr"));
    skeleton().play("idle");
    cable = loadSprite("game_load/spr_tros.png", "spr_tros_load");
    pulley = loadSprite("game_load/r_weel.png", "load_spr_whels_s");
    start_position = {game_width() / 2, rest_y};
}

void obj_kran::on_press() {
    // No drag starts before the vehicle has arrived, nor while an earlier drag or a delivery still
    // holds md.
    if (!init || md) return;

    yard->hook_pressed();
    grab();
    report_start();
    trolley->switch_on();
    snd(Sound::pick_up);
}

void obj_kran::on_release() {
    if (!md) return;

    // Let go within 20 units of home, the press was hardly a drag, and the hook answers with its
    // animation.
    if (distance(position, start_position) < near_home) skeleton().play("action");
    trolley->switch_off();
    // md stays set during the delivery, which keeps on_step() from drawing the hook home.
    // on_path_end() clears it.
    if (busy) return deliver();

    snd(Sound::put_down);
    md = false;
    yard->restart_hint_timer();
}

void obj_kran::on_hand_gone(const obj_help_drag& hand) {
    if (hand.demonstrates()) ++player_actions;
    if (!auto_set_gruz) HintItem::on_hand_gone(hand);
}

void obj_kran::on_animation_end() {
    if (skeleton().playing("action")) skeleton().play("idle");
}

void obj_kran::on_step() {
    trolley->position.x = position.x;
    if (md && !auto_set_gruz) drag_on();
    if (!md && !exists<obj_help_drag>()) corvantis::start_position(*this);
}

void obj_kran::drag_on() {
    // catch_nearest() uses the nearest load without checking that there is one, so this must come
    // first.
    if (!exists<obj_gruz>()) return;

    follow_finger();
    if (!busy) catch_nearest();
    if (busy && distance(gruz_id->position, gruz_id->drop_point()) < drop_distance) {
        ++player_actions;
        set_down();
    }
}

void obj_kran::catch_nearest() {
    const auto item = nearest<obj_gruz>(position);
    if (item->in_position || distance(position, {item->position.x, item->box().top}) >= catch_distance) return;

    // A drag that goes on after the first load was set down brings no new press, so the second
    // load's start is reported here.
    report_start();
    player_actions = std::max(player_actions, 1);
    busy = true;
    gruz_id = item;
    item->hang_on(*this);
    report_level(cat("success_catching_", cnt));
}

void obj_kran::deliver() {
    const Vec2 drop = gruz_id->drop_point();
    auto_set_gruz = true;
    // Up to the resting height, across, then down to 150 above the drop point, the shortest a load
    // hangs. For a drop at 700, 480 the last two points are 700, 215 and 700, 330.
    follow_path({{position}, {{position.x, rest_y}}, {{drop.x, rest_y}}, {drop - Vec2{0, obj_gruz::shortest_sling}}},
                delivery_speed);
}

void obj_kran::on_path_end() {
    auto_set_gruz = md = false;
    // place() sets the depth of loads that are not animated, so it has to run before the depth is
    // chosen below.
    set_down();
    // What is emptied goes in behind the vehicle's side; a load that stays in sight lands on top of it.
    if (yard->vehicle().ts.stowage == Stowage::anim_gruz) gruz_id->depth = yard->vehicle().depth;
    yard->restart_hint_timer();
}

void obj_kran::set_down() {
    // A load caught and brought all the way by finger counts 2 and reports true; one caught and
    // then delivered by the hook counts 1 and reports false. A demonstrating hand can add one.
    report_level(cat("success_loading_", cnt), player_actions > 1);
    ++cnt;
    player_actions = 0;
    send_start_load = busy = false;
    gruz_id->place();
}

void obj_kran::report_start() {
    // Pressing and catching both come here, but the flag lets one report through for each load;
    // set_down() clears it.
    if (!std::exchange(send_start_load, true)) report_level(cat("start_loading_", cnt));
}

void obj_kran::on_end_step() {
    // At 215 or higher the hook is put at 220, so that is where it really rests.
    if (position.y <= rest_y) position.y = rest_y + 5;
    position = {caretka::on_beam(position.x), std::min(position.y, lowest_y)};
    trolley->whels_rot_tros = whels_rot_tros = caretka::turn_per_unit * (position.y - previous_position.y);
}

void obj_kran::on_draw() {
    draw_sprite(pulley, 0, {position - Vec2{0, 7}, {1, 1}, whels_rot_tros});
    draw_cable(left);
    draw_cable(right);
    draw_self();
    // gruz_id still refers to the last load after it was set down, so busy decides whether there
    // are ropes to draw.
    if (!busy) return;

    draw_rope(gruz_id->position + gruz_id->koef_mass.left, left);
    draw_rope(gruz_id->position + gruz_id->koef_mass.right, right);
}

void obj_kran::draw_cable(double side) const {
    const Vec2 drum = trolley->position + Vec2{0, 10};
    const Vec2 out{side, 0};
    // The side, -1 or 1, mirrors the shape. The cable narrows from 5 wide at the trolley to 3 at
    // the hook.
    draw_sprite_quad(cable, 0, {drum + out * 22, position + out * 10, position + out * 7, drum + out * 17});
}

void obj_kran::draw_rope(Vec2 sling, double side) const {
    const Vec2 bend = position + Vec2{0, 70};
    draw_sprite_quad(cable, 0, {sling, bend, bend + Vec2{-3 * side, 3}, sling + Vec2{-4 * side, 0}});
}

}  // namespace corvantis
