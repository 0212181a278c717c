/*
 * One brush does two jobs: dragged left it scrubs, and once it has reached left_trig it rinses on
 * the way back, then rolls out and ends the wash. pos remembers how far the current job has come,
 * so going back over finished ground uncovers nothing new. Progress is shown through the vehicle,
 * whose dirt_x and soap_xa bound the overlays that it draws. The back brush gets its animations
 * and its order to leave from here.
 */
#include "minigames/action_wash_service/wash/obj_shetka.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "minigames/action_wash_service/wash/obj_shetka_zad.h"
#include "minigames/action_wash_service/wash/obj_wash_controll.h"
#include "minigames/action_wash_service/wash/obj_wash_ts.h"
#include "minigames/action_wash_service/wash/wash_help.h"
#include "minigames/common/mini_game.h"
#include "runtime/particles/particles.h"
#include "runtime/world/queries.h"
#include "services/analytics/send_event.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/sound/snd.h"

namespace corvantis {
namespace {

constexpr Rect floor_drain = Rect::around({0, 500}, {2000, 20});
constexpr Rect bristles = Rect::around({}, {170, 520});
constexpr double right_limit = 865;
constexpr double rinse_start = 250;
constexpr double rinse_end = 740;

void animate_brushes(std::string_view animation) {
    for (obj_shetka& brush : each<obj_shetka>()) keep_animating(brush, animation);
    for (obj_shetka_zad& brush : each<obj_shetka_zad>()) keep_animating(brush, animation);
}

void stop_brushes() {
    animate_brushes("brush_idle");
    audio().stop(Sound::gc_wash_brushrotation);
    audio().stop(Sound::gc_wash_brushrotation_over);
}

void wipe_foam(Vec2 brush, double reach) {
    washed_vehicle().foam.remove_inside(Rect::around(brush + Vec2{80, 0}, Vec2{reach, 550} * 2));
}

ParticleKind lather_drop() {
    return {.sprite = bubble_sprite(),
            .scale = {0.05, 0.05, 0, 0.2},
            .speed = {10, 15, -1, 1},
            .direction = {0, 359},
            .shortest_life = 10,
            .longest_life = 20};
}

}  // namespace

void obj_shetka::on_create() {
    dress_brush(*this, loadSprite("game_wash/water_flows.json", "spr_brush"));
    set_mask(bristles);
    depth = -99;
    lather = particles().create_system(depth + 1);
    // Read from the vehicle, which therefore has to exist before the brush is created.
    left_trig = washed_vehicle().left_trig() - 30;
}

void obj_shetka::on_press() {
    if (busy) return;

    // The child takes over from a demonstration.
    if (exists<wash_help>()) md = false;
    destroy_all<wash_help>();
    if (md) return;

    if (std::exchange(first_tap, false)) report_level("start_brush");
    snd(Sound::gc_wash_brushrotation, Play::looped).set_gain(0);
    snd(Sound::gc_wash_brushrotation_over, Play::looped).set_gain(1, 200);
    child_acted();
    wash().stop_hint_timer();
    grab();
}

void obj_shetka::on_release() {
    // During a demonstration md does not come from the child's finger, so a release must not end
    // it.
    if (exists<wash_help>()) return;

    stop_brushes();
    if (!md || busy) return;

    md = false;
    wash().restart_hint_timer();
    if (position.x <= rinse_start) cheker_released_mouse = true;
}

Voice obj_shetka::start_demonstration() {
    report_level("start_brush_help");
    return snd(Sound::gc_wash_brushrotation);
}

void obj_shetka::on_help_gone() { stop_brushes(); }

void obj_shetka::on_step() {
    // Foam that reaches the floor is removed even while nobody holds the brush, so this stands
    // before the early return.
    washed_vehicle().foam.remove_inside(floor_drain);
    if (on_path() || !md) return;

    // Covers a fifth of the remaining way per step: from 814 towards 314 it goes to 714. The clamp
    // stops it exactly at left_trig, where scrubbing ends.
    position.x = std::clamp(std::lerp(position.x, mt_mouse.x + grab_offset.x, 0.2), left_trig, right_limit);
    animate_brushes(rinsing() ? "brush_action_1" : "brush_action_2");
    // Tested before the choice below, so the step that ends the scrubbing already rinses.
    if (!rinsing() && position.x <= left_trig) finish_scrubbing();
    rinsing() ? rinse() : scrub();
}

void obj_shetka::scrub() {
    if (position.x >= pos) return;

    wipe_foam(position, 180);
    lather->burst(lather_drop(), position + Vec2{20, -200}, position + Vec2{-40, 200}, 20);
    // With the brush at 500, dirt remains to the left of 500 and soap shows from 430 rightwards.
    washed_vehicle().dirt_x = pos = position.x;
    washed_vehicle().soap_xa = position.x - 70;
}

void obj_shetka::finish_scrubbing() {
    // A dirt_x of 0 leaves no dirt to draw, and a soap_xa of 0 spreads the soap over the full
    // width. pos keeps the last scrubbed place, and rinsing clears soap once the brush is past it.
    washed_vehicle().dirt_x = washed_vehicle().soap_xa = 0;
    wipe_foam(position, 1024);
    // The count starts again from zero because wash_done() reports it separately for the rinse.
    report_level("hint_num_brush", std::exchange(help_cnt, 0));
    report_level("end_brush");
    stage = Stage::rinse;
}

void obj_shetka::rinse() {
    // send is touched only once the brush is at 250 or beyond, so the report goes out a single
    // time.
    if (position.x >= rinse_start && !std::exchange(send, true)) {
        report_level("start_wash", cheker_released_mouse ? 1 : 0);
    }
    if (position.x > pos) washed_vehicle().soap_xa = pos = position.x;
    if (position.x > rinse_end) leave();
}

void obj_shetka::leave() {
    busy = true;
    md = false;
    stop_brushes();
    roll_out(*this);
    for (obj_shetka_zad& brush : each<obj_shetka_zad>()) brush.leave();
}

void obj_shetka::on_path_end() {
    // The path by which the brush rolled in ends here too, and must not finish the wash.
    if (!busy) return;

    // wash_done() reads this brush's help_cnt through tool(), so the brush may go only afterwards.
    wash().wash_done();
    destroy();
}

}  // namespace corvantis
