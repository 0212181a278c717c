/*
 * Runs the field scene from its layered animations to the next room. Creation makes a player for
 * each animation, or ends the scene if that fails, and then starts the sounds. While a tap is
 * awaited, a timer brings up the hand, sometimes after a spoken phrase. The end alarm saves the
 * progress and then picks the next screen. A remembered action makes the scene resume instead of
 * starting afresh.
 */
#include "minigames/action_wash_service/action/obj_action_controll.h"

#include "minigames/action_wash_service/action/action_tap_help.h"
#include "minigames/action_wash_service/action/obj_stage_anim.h"
#include "minigames/action_wash_service/action/scene_tables.h"
#include "platform/adverts.h"
#include "runtime/world/queries.h"
#include "services/adverts/banner.h"
#include "shell/kit/display/room_change.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/sound/obj_fsnd.h"
#include "shell/kit/state/settings.h"
#include "shell/screens/stage_end/obj_win_end.h"

namespace corvantis {
namespace {

constexpr std::string_view tutorial_key = "tutor_action";
constexpr int first_run_delay = 10;
constexpr double first_skeleton_depth = -1;
constexpr double hint_depth = -100000;

void start_sounds() {
    auto& queue = global().queue_sfx;
    if (!global().remember_action) {
        snd_lfplay(cat(get_name_chapter(global().cur_chapter), "_act_", global().cur_stage + 1));
    } else if (!queue.empty()) {
        // Only the newest sound is kept: a, b, c becomes c. The queue must not be empty here, as
        // end() - 1 would then be invalid.
        queue.erase(queue.begin(), queue.end() - 1);
    }
    play_queued_sound(Play::once);
}

void store_end_of_scene() {
    const int house = global().cur_chapter;
    const std::string last_card = last_card_key(house);
    // The count starts again from 0 after a house's last stage and otherwise grows by one.
    setting().set(last_card, is_last_stage() ? 0 : setting().count(last_card) + 1);
    setting().set(tutorial_key, 1);
    set_setting();
    if (is_last_stage()) set_progress(house, global().cur_stage + 1);
}

void hand_over() {
    // If this stayed set, the next scene with a race would resume from it instead of starting.
    global().remember_action.reset();
    global().infinity_parade = false;
    if (end_action_scr()) {
        create<obj_win_end>(room_centre());
    } else {
        room_goto_ext(is_last_stage() ? rm_parade : rm_wash, Transition::slide, Sprites::clear);
    }
}

}  // namespace

// Takes the sound off the queue, so the next call plays the one behind it. An empty queue gives a
// default Voice.
Voice play_queued_sound(Play play) {
    auto& queue = global().queue_sfx;
    if (queue.empty()) return {};

    const Voice voice = snd(queue.front(), play);
    queue.pop_front();
    return voice;
}

void obj_action_controll::on_create() {
    const auto anim_arr = get_stage_anim();
    MiniGame::on_create();
    race_cheker = get_race_setup();
    get_queue_sfx();
    // True until a scene has been finished once, as store_end_of_scene() sets the key to 1.
    active = setting().is_zero(tutorial_key);
    report_level("enter");

    // A scene that cannot be shown counts as played, so that the child is never stuck.
    if (!create_skeletons(anim_arr)) return end_next_frame();

    start_sounds();
    set_banner();
    draw_banner_on_windows = banner_off(true);
}

// Stops at the first file without a skeleton; an empty list fails too. Each player gets a depth of
// its own, the third one -3, and only the first is created with true.
bool obj_action_controll::create_skeletons(const std::vector<std::string_view>& anim_arr) {
    for (int i = 0; i < std::ssize(anim_arr); ++i) {
        const Sprite file = loadSprite(stage_anim_path(anim_arr[i]), cat("spr_bg", i));
        if (!file.skeleton()) return false;

        const auto player =
            create_at_depth<obj_stage_anim>(room_centre(), first_skeleton_depth - i, *this, file, i == 0);
        if (const auto action = global().remember_action; action && has_race()) {
            report_level("after_delivery");
            player->resume_at(*action);
        } else {
            player->start();
        }
    }
    return !anim_arr.empty();
}

void obj_action_controll::on_begin_step() {
    // Checked at each step, since a banner may come on display after on_create() has turned it
    // off.
    if (draw_banner_on_windows && adverts().banner_on_display()) banner_off(true);
}

void obj_action_controll::wait_for_tap() { active ? set_hint_timer(first_run_delay) : restart_hint_timer(); }

void obj_action_controll::on_hint_timer() {
    // The flag flips at each call and its old value is tested, so the phrase comes every other
    // time. On a first run it is left out, but the flag still flips.
    if (std::exchange(say_smth, !say_smth) && !active) {
        snd_lfplay(random_phrase("ph_light_tutor_video_", 2), then_show_hint());
    } else {
        show_hint();
    }
}

void obj_action_controll::show_hint() {
    // Returning before the restart means that no further hint is timed from here.
    if (global().help_destr) return;

    restart_hint_timer();
    create_at_depth<action_tap_help>(room_centre(), hint_depth, active ? HintMode::demonstration : HintMode::hint);
}

void obj_action_controll::on_back_from_pause() {
    const auto in_early_idle = [](const obj_stage_anim& player) {
        return player.skeleton().playing("idle_1") || player.skeleton().playing("idle_2");
    };
    if (exists<obj_stage_anim>(in_early_idle)) restart_hint_timer();
}

void obj_action_controll::on_alarm(int alarm) {
    if (alarm != end) return MiniGame::on_alarm(alarm);

    // Saving comes first, because hand_over() may change room.
    store_end_of_scene();
    hand_over();
}

void obj_action_controll::on_draw() {
    if (!draw_banner_on_windows) draw_banner_placeholder();
}

}  // namespace corvantis
