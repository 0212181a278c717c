/*
 * Reacts to the changes of room for as long as the game runs, since the instance is persistent.
 * Each room start sorts out the music first, then the greeting, the chapter's name and the
 * language of the labels. The first arrival on the map sets a chain going: the deep link is
 * delivered, one alarm leads to the rating offer, and that alarm sets the next one, for the update
 * prompt. Answers from the store and from the links come back later through on_async().
 */
#include "shell/screens/start/Billing.h"

#include "platform/app_store.h"
#include "platform/links.h"
#include "platform/remote_assets.h"
#include "runtime/device/device.h"
#include "runtime/world/async.h"
#include "runtime/world/queries.h"
#include "services/analytics/Analytic.h"
#include "services/config/Remote_Monetization.h"
#include "shell/kit/display/room_change.h"
#include "shell/kit/sound/obj_fsnd.h"
#include "shell/kit/sound_assets.h"
#include "shell/kit/stages/houses.h"
#include "shell/kit/state/settings.h"
#include "shell/kit/support/debug_log.h"
#include "shell/kit/support/instances.h"
#include "shell/screens/carousel/obj_next_house.h"
#include "shell/screens/dialogs/get_dialog.h"
#include "shell/screens/start/room_music.h"
#include "shell/screens/start/shared_labels.h"

namespace corvantis {
namespace {

std::string event_of_link(const std::string& link) {
    constexpr std::string_view mark = "event_";
    const std::size_t at = link.rfind(mark);
    constexpr std::size_t scheme_length = 5;  // all that is dropped from a link without the mark
    return link.substr(std::min(link.size(), at == std::string::npos ? scheme_length : at + mark.size()));
}

void follow_deep_link(const std::string& link) {
    const std::string event = event_of_link(link);
    sd("link = ", link);
    sd("event = ", event);
    // The trailing slash belongs to the comparison. A link is dropped, not kept for later, if the
    // season's assets are absent or the room or language is not ready.
    if (event != "season/" || !remote_assets_check(house_asset_groups("newyear"))) return;
    if (room() == rm_start || global().current_mod == no_language || global().cur_chapter == seasonal_house) return;

    global().cur_chapter = seasonal_house;
    global().cur_stage = 0;
    room_goto_ext(rm_puzzle, Transition::slide, Sprites::clear);
}

// The table must be switched first, because the labels are rendered from its texts.
void adopt_language() {
    oru_scr_change_loc();
    render_shared_labels();
}

}  // namespace

void Billing::on_create() {
    persistent = true;
    depth = -200;
    create<Analytic>({1, 1});
    create<Remote_Monetization>({1, 1});
    oru_scr_loc_text();
    render_shared_labels();
    update_prompt.open_store();
}

void Billing::on_room_start() {
    if (room() != rm_parade) audio().stop(Sound::gc_tran_wheel);
    play_room_music();

    const int house = global().cur_chapter;
    if (room() == rm_menu) arrive_on_map();
    // The chapter's name is spoken only while no progress has been made in it.
    if (room() == rm_menu_stage && is_house(house) && get_progress(house) == 0) {
        snd_lfplay("gc_" + get_name_chapter(house));
    }
    if (global().room_pre == rm_langSel) adopt_language();
}

// Without the qualifier the method would call itself without end.
void Billing::scr_show_prew() { corvantis::scr_show_prew(); }

void Billing::arrive_on_map() {
    // The very first run greets only if offline or if global().hello asks for it; from the second
    // run on, the first arrival greets.
    const bool just_installed = global().run_count == 1 && device().online();
    if (global().hello || (first_start && !just_installed)) snd_lfplay("hello");
    global().hello = false;

    // Later visits to the map stop here, so the prompts and the deep link come once in a run.
    if (!std::exchange(first_start, false)) return;

    set_alarm(rate_rule, 30);
    links().deliver_deep_link();
}

void Billing::on_user_event(int event) {
    if (event == no_network) ins_dlg("no_inet");
}

void Billing::on_room_end() { global().sound_list.clear(); }

void Billing::on_alarm(int alarm) {
    if (alarm == update_rule) return update_prompt.ask_if_due();
    // If the player has left the map before the alarm, both prompts are skipped for this run.
    if (room() != rm_menu) return;

    set_alarm(update_rule, 10);
    offer_rating();
}

void Billing::offer_rating() {
    // Not over a dialog or the grown-ups' question.
    if (exist_chek<obj_dlg, obj_captcha>()) return;
    // Runs 3, 6, 9 and so on qualify, and only when the map was entered straight from the start
    // room.
    if (global().run_count % 3 != 0 || global().room_pre != rm_start) return;

    if (device().platform() == Platform::ios) {
        app_store().ask_for_review();
    } else if (setting().is_zero("rate")) {
        ins_dlg("rate_us");
    }
}

void Billing::on_async(const AsyncEvent& answer) {
    if (answer.id() == AppStore::answer_id) update_prompt.take_answer(answer.text("event"));
    if (answer.id() == Links::deep_link_answer_id) follow_deep_link(answer.text("link"));
}

void Billing::get_dialog(obj_dlg& dialog) { corvantis::get_dialog(dialog); }

}  // namespace corvantis
