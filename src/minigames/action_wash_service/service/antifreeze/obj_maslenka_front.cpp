/*
 * Runs the canister from the first drag to the end of the task. While md is set it follows the
 * finger, and once near the filler pour() takes it over, opens the cap and sets the column moving.
 * A pour under the demonstrating hand plays action_1 and gives the canister back; the child's own
 * pour sets busy, plays action_2 and ends in finish().
 */
#include "minigames/action_wash_service/service/antifreeze/obj_maslenka_front.h"

#include <utility>

#include "minigames/action_wash_service/service/antifreeze/obj_cap.h"
#include "minigames/action_wash_service/service/antifreeze/obj_stolbik.h"
#include "minigames/action_wash_service/service/obj_service_front_controll.h"
#include "minigames/action_wash_service/service/service_task.h"
#include "minigames/common/held_tools.h"
#include "runtime/world/queries.h"
#include "services/analytics/send_event.h"
#include "shell/kit/sound/snd.h"

namespace corvantis {
namespace {

// With the filler at 850, 180 this comes to 800, 220.
constexpr Vec2 pouring_place = obj_maslenka_front::filler + Vec2{-50, 40};
constexpr Vec2 place_on_engine{594, 218};
constexpr double reach = 250;

Sprite still_canister() { return service_picture("canister", "canister_static"); }

}  // namespace

void obj_maslenka_front::on_create() {
    depth = -1005;
    home = position;
    set_sprite(still_canister());
    set_alarm(stop_pulsing, seconds(5));
    // Touch stays off until the demonstrating hand has gone, when on_hand_gone() turns it on.
    mt_enable = !service().demonstration_due();
    service().introduce_task();
}

void obj_maslenka_front::give_hint(HintMode mode) {
    help_drag(position, pouring_place - Vec2{mode == HintMode::hint ? 30.0 : 0.0, 0}, mode, *this);
}

void obj_maslenka_front::on_hand_gone(const obj_help_drag& hand) {
    ServiceTool::on_hand_gone(hand);
    mt_enable = true;
}

void obj_maslenka_front::on_press() {
    if (std::exchange(first_tap, false)) report_level("start_antifreeze", "start");
    if (busy) return;

    draw_jump = false;
    destroy_all<obj_help_drag>();
    if (!md) grab();
}

void obj_maslenka_front::on_release() {
    // pour() clears md, so lifting the finger after the canister was taken over neither sounds nor
    // moves its home.
    if (!md || !mt_enable) return;

    snd(Sound::put_down);
    md = false;
    if (service().chek_tutor()) move_home_to_engine();
    service().put_off_hint();
}

void obj_maslenka_front::move_home_to_engine() {
    home = place_on_engine;
    service().corner = ToolCorner::none;
}

void obj_maslenka_front::on_step() {
    if (busy) return;

    // Nothing sets draw_jump again, so the pulsing ends for good after five seconds, at the first
    // hint hand or at a press that is accepted.
    if (!alarm_running(stop_pulsing) || exists<obj_help_drag>()) draw_jump = false;
    if (draw_jump || md) hand.bob.advance();

    follow_finger();
    if (md && distance(position, filler) < reach) pour();
    // A demonstration pours without busy, so pouring() must be tested here, or the canister would
    // glide home in the middle of it.
    if (!md && !pouring()) glide_to(home);
}

void obj_maslenka_front::on_end_step() {
    if (!md) return;

    keep_within_reach();
    keep_off_pause_button(*this);
}

void obj_maslenka_front::pour() {
    position = pouring_place;
    md = false;
    set_sprite(service_skeleton("canister", "anim_canister"));
    first<obj_cap>()->open();

    // After a demonstration the canister is the child's to take again.
    busy = !exists<obj_help_drag>(&Hint::demonstrates);
    skeleton().play(busy ? "action_2" : "action_1");

    const auto column = first<obj_stolbik>();
    // The column plays its own sound while topping up, so this path returns before the pouring
    // sound.
    if (busy && service().chek_tutor()) return column->top_up();

    busy ? column->fill() : column->show_demonstration();
    if (busy || !audio().is_playing(Sound::service_pour)) snd(Sound::service_pour);
}

void obj_maslenka_front::on_animation_end() {
    if (skeleton().playing("action_2")) return finish();
    if (!pouring()) return;

    set_sprite(still_canister());
    // Clearing the skeleton empties its animation name, which is what makes pouring() false again.
    skeleton() = {};
    md = false;
    mt_enable = true;
    // Set together with home, so that the next step has no distance to glide.
    position = place_on_engine;
    move_home_to_engine();
}

void obj_maslenka_front::finish() {
    destroy();
    first<obj_cap>()->close();
    service().corner = ToolCorner::none;
    service().save_tutorial();
    report_task_end("antifreeze", help_cnt);
    service().task_done();
}

void obj_maslenka_front::on_draw() {
    set_scale(draw_jump ? 1 + 0.04 * hand.bob.value() : 1);
    if (!draw_jump && !pouring()) draw_white_outline(sprite(), 0, *this);
    draw_self();
    if (md) hand.draw(filler + Vec2{-35, -40});
}

void set_up_antifreeze() { create<obj_maslenka_front>(left_tool_home); }

}  // namespace corvantis
