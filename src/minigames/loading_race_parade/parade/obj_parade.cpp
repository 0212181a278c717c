/*
 * Sends a house's vehicles along the road and decides what comes after them. Both kinds of parade
 * start with the whole line standing off to the left. In the closing one the last vehicle to leave
 * sets off confetti and then the end screen or a preview of another house; in the endless one each
 * vehicle that leaves is replaced from a shuffled list. Alarms time the suggestions, the banner
 * and the advert breaks, and the end of one break sets the alarm for the next. Counters grow as
 * long as the room lasts and are reported when the game is left.
 */
#include "minigames/loading_race_parade/parade/obj_parade.h"

#include "minigames/loading_race_parade/parade/obj_parade_boom.h"
#include "minigames/loading_race_parade/parade/obj_parade_bubble.h"
#include "minigames/loading_race_parade/parade/obj_parade_ts.h"
#include "minigames/loading_race_parade/parade/parade_tap_help.h"
#include "runtime/base/log.h"
#include "runtime/base/random.h"
#include "runtime/graphics/graphics.h"
#include "runtime/world/queries.h"
#include "services/adverts/banner.h"
#include "services/adverts/mediation.h"
#include "services/adverts/obj_inter_anim.h"
#include "shell/kit/display/room_change.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/display/view.h"
#include "shell/kit/sound/snd.h"
#include "shell/kit/stages/houses.h"
#include "shell/kit/state/settings.h"
#include "shell/kit/support/lists.h"
#include "shell/screens/carousel/obj_next_house.h"
#include "shell/screens/carousel/obj_prewiew.h"
#include "shell/screens/pause/obj_PauseBtn.h"
#include "shell/screens/stage_end/obj_win_end.h"

namespace corvantis {
namespace {

constexpr double spacing = 350;  // between two vehicles, before the second one's gap
constexpr double line_y = 445;
constexpr int advert_interval = seconds(40);
constexpr int wheels_priority = 1;
constexpr std::string_view entries_key = "parade_enter";
constexpr int most_entries = 3;

// Another house that can be played at once and is not complete, by chance.
std::optional<int> pick_next_house() {
    std::vector<int> candidates;
    for (const int house : free_build_cnt) {
        if (house != global().cur_chapter && !house_complete(house) && house_present(house))
            candidates.push_back(house);
    }
    return candidates.empty() ? std::nullopt : std::optional{pick(candidates)};
}

bool another_house_complete() {
    // The current house is left out, so end_parade() can tell whether it is the first one to be
    // completed.
    return std::ranges::any_of(house_list,
                               [](int house) { return house != global().cur_chapter && house_complete(house); });
}

// Whether a house is left to play, and how often the endless parade has been entered.
std::string entry_name() {
    return cat(!std::ranges::all_of(free_build_cnt, house_complete), "_enter_", metrica().count(entries_key));
}

// The first balloon past the road's left end has the hint, unless the line will have carried it wholly beyond the
// screen's right edge by the time the hand bursts it: the hand would burst nothing that the child can see.
bool can_be_hinted(const obj_parade_bubble& balloon) {
    constexpr double ride = parade_tap_help::frames_to_burst * obj_parade_ts::speed;
    // If the line rode 120 units before the burst, a balloon with its left edge at 950 would reach
    // 1070 and be passed over in a view that ends at 1024.
    return balloon.position.x > 0 && balloon.box().left + ride < view().right;
}

// Integer division drops the remainder: 47 in steps of 10 gives 40.
constexpr int rounded_down(int number, int step) { return number / step * step; }

}  // namespace

void obj_parade::on_create() {
    MiniGame::on_create();
    if (get_parade(chapter_now).empty()) {
        // With no vehicle to leave last, the parade would never end.
        log_line("no parade for the house ", chapter_now);
        global().infinity_parade = false;
        return room_goto_ext(rm_menu, Transition::fade, Sprites::clear);
    }
    global().preview = true;
    global().inf_parade_last_trans_name = "";
    report_level("pause", "enter");

    obj_parade_bubble::load_art();
    obj_parade_boom::load_art();
    line_up();
    snd(Sound::gc_tran_wheel, Play::looped, wheels_priority);

    restart_hint_timer();
    set_alarm(banner, seconds(3));
    // The closing parade picks its house on the next frame, well before it is needed. The endless
    // one starts its suggestions when its list first runs out, in refill_line_up().
    endless ? set_alarm(draw_curtain, advert_interval) : set_alarm(suggest_house, 1);
}

void obj_parade::line_up() {
    parade_list = get_parade(chapter_now);
    double x = -100;
    for (const ParadeEntry& entry : parade_list) {
        // Each vehicle's own gap lies ahead of it. With gaps of 0 and 50 the first stands at -100
        // and the second at -500, which is 350 + 50 behind.
        create<obj_parade_ts>({x - entry.gap, line_y}, *this, entry.key);
        x -= entry.gap + spacing;
    }
    // The line on the road keeps the table's order; the shuffled copy is what send_next_vehicle()
    // draws from.
    if (endless) shuffle(parade_list);
}

void obj_parade::vehicle_left(const obj_parade_ts& vehicle) {
    // The replacement comes first, so that a picture it shares with the leaving vehicle is seen as
    // in use and not freed. The leaving vehicle itself must no longer be found among the
    // instances: it would count as sharing its own picture, and the confetti would never start.
    if (endless) send_next_vehicle();
    let_go_of(vehicle);
    if (!endless && !exists<obj_parade_ts>()) throw_confetti();
}

// A vehicle that has gone by gives back the memory of its pictures, or the endless parade would end up holding every
// vehicle of the house at once. When its turn comes round again, it loads them anew.
void obj_parade::let_go_of(const obj_parade_ts& vehicle) const {
    const auto same_picture = [&vehicle](const obj_parade_ts& other) { return other.sprite() == vehicle.sprite(); };
    // The picture from spr_gear() is kept even when no other vehicle shows it.
    const bool shared = vehicle.sprite() == spr_gear() || std::ranges::any_of(each<obj_parade_ts>(), same_picture);
    if (shared) return;
    vehicle.sprite().free();
    graphics().give_back_freed_memory();
}

void obj_parade::send_next_vehicle() {
    // A starting value for when the road is empty; vehicles further right than this do not count
    // either.
    double tail = 1000;
    for (const obj_parade_ts& vehicle : each<obj_parade_ts>()) tail = std::min(tail, vehicle.position.x);

    const ParadeEntry next = *ds_list_pop(parade_list);  // the list is refilled below as soon as it runs out
    const double room_needed = spacing + next.gap;
    // The new vehicle joins behind the last one but always starts left of the view. With a gap of
    // 50 it needs 400: behind a tail at -300 it starts at -700, and behind a tail at 900, with the
    // view at 0, at -200 and not at 500.
    create<obj_parade_ts>({std::min(tail - room_needed, view_x() - room_needed / 2), line_y}, *this, next.key);

    if (!parade_list.empty()) return;

    global().inf_parade_last_trans_name = next.key;
    refill_line_up();
}

void obj_parade::refill_line_up() {
    // Only the first refill starts the suggestions. After that, on_card_gone() sets the alarm
    // again each time a card goes.
    if (!cal_alarm_first && !alarm_running(suggest_house)) {
        cal_alarm_first = true;
        set_alarm(suggest_house, seconds(1));
    }
    parade_list = get_parade(chapter_now);
    shuffle(parade_list);
    // No vehicle follows itself.
    if (parade_list.back().key == global().inf_parade_last_trans_name)
        std::rotate(parade_list.begin() + 1, parade_list.end() - 1, parade_list.end());
}

void obj_parade::throw_confetti() {
    for (const double x : {200, 400, 600, 800}) create<obj_parade_boom>({x, 256.0 + random_int(-50, 50)});
    set_alarm(finish, seconds(2.5));
}

void obj_parade::balloon_burst() {
    child_acted();
    restart_hint_timer();
    ++ballon_cnt;
    if (!exists<parade_tap_help>()) ++balon_hit;
}

void obj_parade::show_hint() {
    // Restarted even if no balloon is fit for a hint now, so that a later try can find one.
    restart_hint_timer();
    const auto balloon = first<obj_parade_bubble>(can_be_hinted);
    if (!balloon) return;

    create<parade_tap_help>({}, balloon);
    ++help_cnt;
}

void obj_parade::on_alarm(int alarm) {
    switch (alarm) {
        case postpone_advert: return end_advert_break();
        case finish: return end_parade();
        case suggest_house: return suggest_next_house();
        case draw_curtain: return start_advert_break();
        case ask_for_advert: ads().request_interstitial({*this, advert_done}, seconds(10)); return;
        case banner: return set_banner();
        // The hint alarm has no case of its own and is handled by the base class.
        default: return MiniGame::on_alarm(alarm);
    }
}

void obj_parade::on_user_event(int event) {
    event == advert_done ? end_advert_break() : MiniGame::on_user_event(event);
}

void obj_parade::suggest_next_house() {
    const std::optional<int> house = pick_next_house();
    // With no house to offer, chapter_parade stays empty and the closing parade ends with
    // obj_win_end.
    if (!house) return;

    if (!endless) {
        // Only noted here; end_parade() makes the offer once the road is empty.
        chapter_parade = house;
    } else if (!exists<obj_next_house>()) {
        const Sprite picture = load_next_house_picture(*house, "spr_next_house_parade" + get_name_chapter(*house));
        create<obj_next_house>({view_x_2() - 100, 485}, *house, picture);
        ++next_house_cnt;
    }
}

void obj_parade::on_card_shown(obj_next_house& card) {
    card.depth = obj_parade_ts::usual_depth - 2;
    // Puts the balloons between the card and the vehicles: one layer behind the card, one in front
    // of the vehicles' usual depth.
    for (obj_parade_bubble& balloon : each<obj_parade_bubble>()) balloon.depth = card.depth + 1;
}

void obj_parade::end_parade() {
    ss_stop();
    snd_lfplay(random_phrase("gc_inspiration_", 3));

    // One stage short of the full number is enough: with 6 stages, a progress of 5 counts as done.
    const bool house_done = get_progress(chapter_now) >= get_stages_cnt(chapter_now) - 1;
    const bool first_house_done = house_done && !another_house_complete();
    // The first house ever completed gets the end screen even if another house could be offered.
    const bool leads_on = !first_house_done && chapter_parade && !exists<obj_prewiew>();

    if (house_done || leads_on) ads().remove_banner();
    if (leads_on) return preview_next_house();
    create<obj_win_end>(room_centre());
}

void obj_parade::preview_next_house() {
    // Taking the house out of chapter_parade means that it is offered once. The value must be
    // present, which leads_on has made sure of.
    const auto preview = create<obj_prewiew>({}, *std::exchange(chapter_parade, std::nullopt), "spr_prewiew");
    preview->offer(obj_prewiew::Start::after_its_name);
    corvantis::destroy(preview->ist);
    // Lowers the music to 60% of its present gain; on_room_start() sets it back to 1.
    audio().set_gain(Sound::snd_parade_music, 0.6 * audio().gain(Sound::snd_parade_music));
    for (obj_PauseBtn& button : each<obj_PauseBtn>()) button.mozhna = button.visible = false;
}

void obj_parade::start_advert_break() {
    // A break would cover the open preview, so it is put off by a whole interval.
    if (exists<obj_prewiew>()) return set_alarm(draw_curtain, advert_interval);
    // No further alarm is set here, so the breaks stop until end_advert_break() runs again, as it
    // does some time after a pause.
    if (!global().ad) return;

    create<obj_inter_anim>(room_centre());
    // Gives the curtain 30 frames on screen before the advert is asked for.
    set_alarm(ask_for_advert, 30);
}

// Reached when the advert request is answered and also by the alarm set after a pause. In the
// second case there may be no curtain, and the call just starts a new interval of 40 seconds.
void obj_parade::end_advert_break() {
    for (obj_inter_anim& curtain : each<obj_inter_anim>()) curtain.go_on();
    set_alarm(draw_curtain, advert_interval);
}

void obj_parade::on_room_start() {
    MiniGame::on_room_start();
    audio().set_gain(Sound::snd_parade_music, 1);
    // Passing through on the way home is no entry: the pause has switched the endless parade off by then.
    if (global().infinity_parade) report_entry();
}

void obj_parade::on_back_from_pause() {
    MiniGame::on_back_from_pause();
    keep_playing(Sound::gc_tran_wheel, wheels_priority);
    set_alarm(postpone_advert, seconds(global().help_timer));
}

void obj_parade::report_entry() const {
    // The count is saved before the event is sent, so the first entry is reported as 1. It stops
    // at 3, and the fourth and later entries are reported as 3 too.
    if (const int entries = metrica().count(entries_key); entries < most_entries) {
        metrica().set_and_save(entries_key, entries + 1);
    }
    send_event(cat(chapter_now, "_endless_parade"), entry_name());
}

void obj_parade::on_game_left() {
    if (endless) return report_endless_statistics();

    const std::string_view game = get_name_game(rm_parade);
    level.report(game, "hint_num", help_cnt);
    level.report(game, "burst_balloon_num", balon_hit);
    level.report(game, "exit");
}

void obj_parade::report_endless_statistics() const {
    const auto report = [&](std::string_view what, const auto& value) {
        send_event(cat(chapter_now, "_endless_parade"), entry_name(), what, value);
    };
    // Rounding gathers the values into few groups: 23 balloons are reported as 20, and 125 seconds
    // as 120.
    report("ballon_cnt", rounded_down(ballon_cnt, 5));
    report("sec_cnt", rounded_down(frames_watched / frame_rate, 10));
    report("nexthouse_cnt", next_house_cnt);
    report("pause_cnt", pause_cnt);
    // Left out unless the child went by way of the pause or a preview, the two places that note an
    // exit.
    if (exit_var) report("exit", *exit_var);
}

// Developers' aids: an advert break or a suggestion at once, and the balloon editor.
void obj_parade::on_key_press(Key key) {
    if (key == Key::right) set_alarm(draw_curtain, 1);
    if (key == character_key('N')) set_alarm(suggest_house, 1);
    if (key == Key::up) dev_mode = true;

    // The up key also halts every vehicle, so that the balloons can be edited on a line that
    // stands still.
    for (obj_parade_ts& vehicle : each<obj_parade_ts>()) {
        if (key == Key::left) vehicle.set_back(40);
        if (key == Key::up) vehicle.stop_path();
    }
}

void obj_parade::on_draw() { draw_banner_placeholder(); }

}  // namespace corvantis
