/*
 * Steps a skeleton through alternating action and idle animations, one tap at a time. A press that
 * reaches go_on() during an idle raises cnn and starts the action of that number; when it ends,
 * on_animation_end() plays the idle of the same number and the wait begins again. The skeletons
 * share the scene and the global sound queue, but only the leading one takes sounds from the queue
 * and asks the scene to end. Where the scene has a race, go_on() leaves for it instead of starting
 * the action at that step.
 */
#include "minigames/action_wash_service/action/obj_stage_anim.h"

#include "minigames/action_wash_service/action/action_tap_help.h"
#include "minigames/action_wash_service/action/obj_action_controll.h"
#include "runtime/base/log.h"
#include "runtime/world/queries.h"
#include "shell/kit/display/room_change.h"
#include "shell/kit/sound/obj_fsnd.h"
#include "shell/kit/state/globals.h"
#include "shell/screens/pause/obj_PauseBtn.h"

namespace corvantis {
namespace {

std::string action_name(int number) { return cat("action_", number); }
std::string idle_name(int number) { return cat("idle_", number); }

void speak_closing_words() { snd_lfplay("gc_end_" + get_name_chapter(global().cur_chapter)); }

}  // namespace

void obj_stage_anim::on_create() {
    mt_global = true;
    set_sprite(file);
    // There is one idle fewer than there are actions, so n actions make 2n - 1 animations: with 5
    // of them, 5 / 2 + 1 gives 3 as the last action.
    anim_kill = static_cast<int>(skeleton().animation_names().size()) / 2 + 1;
}

void obj_stage_anim::start() { skeleton().play(action_name(cnn)); }

void obj_stage_anim::resume_at(int action) {
    // The tap that would have brought them started the race.
    if (is_last_stage()) set_alarm(closing_words, 2);
    cnn = action;
    start();
}

void obj_stage_anim::on_alarm(int) { speak_closing_words(); }

bool obj_stage_anim::waiting() const { return cnn != anim_kill && skeleton().playing(idle_name(cnn)); }

void obj_stage_anim::on_global_press() {
    // A tap is counted even on the pause button or in the middle of an action, where it moves
    // nothing on.
    if (!std::exchange(md, true)) ++total_tap;
    if (!exists<obj_PauseBtn>([this](const obj_PauseBtn& button) { return button.box().contains(mt_mouse); })) go_on();
}

// The hand presses as a finger does, and its press is held until the next release.
void obj_stage_anim::demonstrate_tap() {
    if (!std::exchange(md, true)) ++total_tap;
    go_on();
}

void obj_stage_anim::go_on() {
    if (scene->active || !waiting()) return;

    if (snd_control) report_level("tap_action", cnn);
    ++cnn;
    log_line("set anim = ", action_name(cnn));
    scene->stop_hint_timer();
    child_acted();
    // cnn must be raised before this test: leave_for_race() saves it as the action to go on with
    // after the race.
    if (scene->has_race() && cnn == race_action_step) return leave_for_race();

    start();
    if (snd_control && !global().queue_sfx.empty()) {
        snd_idle.stop();
        global().sound_list.clear();
        play_queued_sound(Play::once);
    }
    // Spoken as the last action starts, not when it ends.
    if (snd_control && cnn == anim_kill && is_last_stage()) speak_closing_words();
    destroy_all<action_tap_help>();
}

void obj_stage_anim::leave_for_race() {
    global().remember_action = cnn;
    report_totals("before");
    global().remember_room = rm_action_lvl;
    room_goto_ext(rm_gm_racing, Transition::slide, Sprites::keep);
}

void obj_stage_anim::on_animation_end() {
    if (ended || !skeleton().playing(action_name(cnn))) return;

    if (cnn >= anim_kill) {
        finish();
    } else {
        scene->wait_for_tap();
        skeleton().play(idle_name(cnn));
    }
    // The last action has no idle after it, so the queue can be empty here.
    if (snd_control && !global().queue_sfx.empty()) {
        global().sound_list.clear();
        snd_idle = play_queued_sound(Play::looped);
    }
}

void obj_stage_anim::finish() {
    ended = true;
    scene->stop_hint_timer();
    stop_on_last_frame();
    report_totals(scene->has_race() ? "after" : "total");
    if (!snd_control) return;

    report_level("exit");
    scene->end_next_frame();
}

void obj_stage_anim::report_totals(std::string_view label) const {
    report_level("total_time", label, total_time.elapsed_seconds());
    report_level("total_tap", label, total_tap);
}

}  // namespace corvantis
