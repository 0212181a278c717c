/*
 * Runs the banner and the interstitial as chains of alarms and answers. An alarm asks the advert
 * service for something, the answer comes back through on_async, and that sets the next alarm or
 * ends the wait. int_load, the stored requester and the give_up and cooldown alarms together tell
 * where an interstitial stands. Room events decide whether the banner stays up from one room to
 * the next.
 */
#include "services/adverts/mediation.h"

#include <algorithm>
#include <array>
#include "platform/adverts.h"
#include "platform/outside_services.h"
#include "runtime/device/device.h"
#include "runtime/world/async.h"
#include "runtime/world/queries.h"
#include "services/adverts/banner.h"
#include "services/analytics/send_event.h"
#include "shell/kit/state/settings.h"
#include "shell/kit/support/debug_log.h"
#include "shell/kit/windows/curtain.h"

namespace corvantis {
namespace {

constexpr int retry_after_failure = seconds(15);
constexpr int load_soon = seconds(2);

constexpr std::array ads_list{rm_puzzle, rm_gas, rm_wash, rm_gm_racing, rm_parade, rm_action_lvl, rm_load};

bool shows_banner(std::optional<Room> room) { return room && std::ranges::count(ads_list, *room) > 0; }

// Not a mere question: banner_off(true) also hides the banner when the stage is listed.
bool scene_hides_banner() { return room() == rm_action_lvl && banner_off(true); }

}  // namespace

void mediation::on_create() {
    persistent = true;
    const Settings& settings = outside_services().settings();
    adverts().initialise(device().platform() == Platform::ios ? settings.ios_advert_key : settings.android_advert_key);
    set_alarm(add_banner, seconds(5));
    set_alarm(load_interstitial, seconds(30));
}

// The hidden banner stays loaded for 25 seconds, so a room that shows it within that time needs no
// new load.
void mediation::hide_banner() {
    adverts().set_banner_visible(false);
    set_alarm(drop_banner, seconds(25));
    sd("SET BANNER VIS 0");
}

void mediation::show_banner_now() {
    adverts().set_banner_visible(true);
    cancel_alarm(drop_banner);
    sd("SET BANNER VIS 1");
}

// Only the way in from a room without a banner is handled here; between two banner rooms
// on_room_end has seen to it.
void mediation::on_room_start() {
    if (!shows_banner(global().room_pre) && shows_banner(room())) set_alarm(place_banner, 40);
}

void mediation::on_room_end() {
    if (!shows_banner(room()) || !shows_banner(global().room_next_)) return hide_banner();
    if (!global().ad) return;

    if (!adverts().banner_loaded()) {
        set_alarm(place_banner, 5);
    } else if (!scene_hides_banner()) {
        show_banner_now();
    }
}

void mediation::on_alarm(int alarm) {
    switch (alarm) {
        case give_up: return stop_waiting();
        case add_banner: return adverts().add_banner();
        case place_banner: return show_banner_if_wanted();
        case drop_banner: adverts().remove_banner(); return sd("REMOVE BANNER");
        case load_interstitial:
            if (!int_load) adverts().load_interstitial();
            return;
        // The cooldown alarm ends up here: only whether it is still running matters, to
        // time_inter.
        default: return;
    }
}

void mediation::show_banner_if_wanted() {
    if (!global().ad) return;

    if (!adverts().banner_loaded()) {
        // A running alarm is left alone, so the 15-second retry after a failed load isn't cut
        // short to one frame.
        if (!alarm_running(add_banner)) set_alarm(add_banner, 1);
    } else if (!scene_hides_banner()) {
        set_banner_position(room());
    }
}

// Every banner room has it in the same place, the top-left corner, where the mini-games keep their tools clear of it.
void mediation::set_banner_position(Room room) {
    if (shows_banner(room)) show_banner_now();
}

bool mediation::request_interstitial(Callback go_on, int patience) {
    if (global().ad && !int_load) set_alarm(load_interstitial, load_soon);
    if (!global().ad || !int_load || !time_inter()) {
        // Raised before the return, so the caller's follow-up has already run when it reads false.
        go_on.raise();
        return false;
    }

    report_level("avd_start");
    // Counted before the event is sent, so after 4 shows it reports 5.
    setting().set_and_save("inter_cnt", setting().count("inter_cnt") + 1);
    send_event("ads_shows", setting().count("inter_cnt"));
    audio().pause_all();
    adverts().show_interstitial();
    requester = std::move(go_on);
    set_alarm(give_up, patience);
    return true;
}

void mediation::on_async(const AsyncEvent& answer) {
    if (answer.id() != Adverts::answer_id) return;

    if (answer.text("type") == "banner") on_banner_answer(answer.text("action"), answer.number("sta"));
    if (answer.text("type") == "inter") on_interstitial_answer(answer.text("action"), answer.number("sta"));
}

void mediation::on_banner_answer(const std::string& action, double status) {
    if (action == "load") {
        status == 1 ? set_alarm(place_banner, 10) : set_alarm(add_banner, retry_after_failure);
    } else if (action == "click") {
        global().banner_chek = true;
        report_level("adv_click");
    }
}

void mediation::on_interstitial_answer(const std::string& action, double status) {
    if (action == "load") {
        int_load = status == 1;
        if (!int_load) set_alarm(load_interstitial, retry_after_failure);
    } else if (action == "show" && status == 0) {
        end_interstitial();
    } else if (action == "close") {
        report_level("adv_after");
        // Status 1 counts the advert as used and starts the cooldown; any other only ends the wait
        // and leaves int_load as it was.
        status == 1 ? end_interstitial() : stop_waiting();
    }
}

void mediation::end_interstitial() {
    stop_waiting();
    int_load = false;
    set_alarm(load_interstitial, load_soon);
    start_cooldown();
}

void mediation::stop_waiting() {
    cancel_alarm(give_up);
    // Emptied before it is raised, so the requester hears only once, even when a close answer
    // follows the give_up alarm, and a new request made from within the callback keeps its own.
    std::exchange(requester, {}).raise();
    // The requester may have gone with its room, and left its curtain waiting.
    for (Curtain& curtain : each<Curtain>()) curtain.advert_over();
    // A late answer must not set a paused game's sounds going.
    if (room() != rm_pause) audio().resume_all();
}

void mediation::on_draw_gui() {
    if (adverts().banner_on_display()) draw_banner_frame();
}

mediation& ads() { return *first<mediation>(); }

}  // namespace corvantis
