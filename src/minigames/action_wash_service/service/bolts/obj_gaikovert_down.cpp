/*
 * Drives the nut runner through the bolts one after another, then off the screen. rest() puts out
 * the next loose bolt, a drag brings the tool near, and engage_if_near() sets busy and sends it
 * gliding. The end of that path starts the screwing, and the end of the animation calls rest()
 * again. screw_counter is both the number done and the index of the next bolt, so bolt_place() may
 * be called only while all_tight() is false.
 */
#include "minigames/action_wash_service/service/bolts/obj_gaikovert_down.h"

#include "minigames/action_wash_service/service/obj_service_front_controll.h"
#include "minigames/action_wash_service/service/service_task.h"
#include "minigames/common/held_tools.h"
#include "runtime/base/strings.h"
#include "runtime/world/queries.h"
#include "services/analytics/send_event.h"
#include "shell/kit/sound/obj_fsnd.h"
#include "shell/kit/sound/snd.h"
#include "shell/kit/support/debug_log.h"
#include "shell/screens/hints/obj_help_drag.h"

namespace corvantis {
namespace {

constexpr Vec2 entrance{-105, 675};
constexpr Vec2 home{105, 475};
constexpr double def_scale = 0.4;  // at rest
constexpr double working_scale = 1.08;
constexpr double engaging_distance = 160;
constexpr double way_out = 2000;
constexpr double entering_speed = 17;
constexpr double move_speed = 20;  // onto the bolt

}  // namespace

void obj_gaikovert_down::on_create() {
    depth = -150;
    rest();
    move_to(home, entering_speed);
    // Phrases still playing lose their callbacks, so their ending sets nothing off during this
    // task.
    for (obj_fsnd& phrase : each<obj_fsnd>()) phrase.callback = {};
    service().introduce_task();
}

// Ready for the next bolt, if there is one.
void obj_gaikovert_down::rest() {
    set_sprite(service_picture("wrench_2", "gaikovert_static"));
    skeleton() = {};
    set_scale(def_scale);
    busy = false;
    if (!all_tight()) bolt = create_at_depth<obj_screw>(bolt_place(), depth + 2);
}

void obj_gaikovert_down::give_hint(HintMode mode) {
    help_drag(position, bolt->position - Vec2{mode == HintMode::hint ? 30.0 : 0.0, 0}, mode, *this);
}

void obj_gaikovert_down::on_key_press(Key key) {
    if (key == Key::keypad_7) screw_counter = bolts;
}

void obj_gaikovert_down::on_press() {
    if (busy || all_tight()) return;

    destroy_all<obj_help_drag>();
    report_level("start_screw");
    grab();
}

void obj_gaikovert_down::on_release() {
    // A release is ignored while a hint hand is on the screen, and md stays set.
    if (!md || exists<obj_help_drag>()) return;

    snd(Sound::put_down);
    md = false;
    service().restart_hint_timer();
}

void obj_gaikovert_down::on_step() {
    // busy must be tested before all_tight(): the last bolt is counted when its screwing starts,
    // and the tool would otherwise leave before the animation ends.
    if (busy) return;
    if (all_tight()) return leave();

    const bool hinted = exists<obj_help_drag>();
    // Under a hint hand the tool is not moved from here, though it can still engage while md is
    // set.
    if (!hinted) md ? follow_finger() : glide_to(home);
    if (md) engage_if_near();
}

void obj_gaikovert_down::engage_if_near() {
    // A bolt can be taken only after its loosening animation has ended, however near the tool is.
    if (distance(position, bolt_place()) >= engaging_distance || bolt->coming_loose()) return;

    md = false;
    busy = true;
    move_to(bolt_place(), move_speed);
}

void obj_gaikovert_down::on_path_end() {
    // The glide in from the entrance also ends here, with busy still false, and must not start any
    // screwing.
    if (!busy) return;

    report_level("start_screw", cat("start_", ++screw_counter));
    // Destroying the loose bolt is what turns its hole into a tightened one.
    bolt->destroy();
    set_sprite(service_skeleton("wrench", "anim_wrench"));
    skeleton().play("action_1");
    set_scale(working_scale);
    snd(Sound::nut_runner);
}

void obj_gaikovert_down::on_animation_end() {
    if (!skeleton().playing("action_1")) return;

    report_level("start_screw", cat("end_", screw_counter));
    rest();
}

void obj_gaikovert_down::leave() {
    md = false;
    position.x += way_out / 10;
    // It moves 200 a step until x reaches -105 + 2000 = 1895. From the second bolt, at 575, that
    // takes seven steps, and the task is reported done only then.
    if (position.x < entrance.x + way_out) return;

    destroy();
    dlog_ext(*this, "Удален");
    service().corner = ToolCorner::none;
    service().save_tutorial();
    report_level("start_screw", "hint_num_screw", help_cnt);
    report_level("end_screw");
    service().task_done();
}

void obj_gaikovert_down::on_end_step() {
    if (md) keep_within_reach();
}

void obj_gaikovert_down::on_draw() {
    if (!busy && !on_path()) draw_white_outline(sprite(), 0, *this);
    draw_self();
}

void set_up_bolts() { create<obj_gaikovert_down>(entrance); }

}  // namespace corvantis
