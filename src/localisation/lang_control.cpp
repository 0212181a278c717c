/*
 * Decides whether the player sees the language grid, a running download or neither. Creation
 * filters the offered languages, then either goes straight to the menu or builds the grid and may
 * start a fetch. fetch() remembers the code and swaps the grid for the bar; the async answers then
 * move the bar, switch to the remembered language or bring the grid back.
 */
#include "localisation/lang_control.h"

#include <algorithm>
#include "localisation/languages.h"
#include "localisation/obj_btn_lang.h"
#include "localisation/obj_btn_loc_back.h"
#include "runtime/device/device.h"
#include "runtime/world/async.h"
#include "runtime/world/queries.h"
#include "services/analytics/send_event.h"
#include "shell/kit/display/room_change.h"
#include "shell/kit/stages/houses.h"
#include "shell/kit/state/settings.h"
#include "shell/kit/windows/obj_dlg.h"

namespace corvantis {

namespace {

constexpr int poll_interval = seconds(5);
constexpr int column_length = 5;

// Fills columns of five from the top: index 7 is column 1, row 2, so x is 145 + 245 = 390 and y is
// 170 + 180 = 350.
Vec2 grid_position(int index) {
    const int column = index / column_length;
    return {145.0 + column * 245, 170.0 + index % column_length * 90};
}

// The message is shown by the open dialogs, so a caller that needs it seen has to open one first.
void toast_no_network() {
    for (obj_dlg& dialog : each<obj_dlg>()) dialog.toast("Check your network connection");
}

void report_no_network() { send_event("before_menu", "language_selection", "has_no_inet", device().language()); }

void report_first_entry(bool online) { send_event("before_menu", "language_selection", "enter", online ? "1" : "0"); }

}  // namespace

void build_language_room() {
    create<obj_btn_loc_back>({58, 58.5});
    create<lang_control>({});
}

void lang_control::on_create() {
    // Only what the game can speak: an origin may list anything.
    lang_list = remote_assets().list("sound");
    std::erase_if(lang_list, [](const std::string& code) { return !speaks(code); });
    // English is added whatever the origin lists, so there is a language to fall back on. If the
    // origin lists it too, grid_order() drops the double.
    lang_list.emplace_back("en");
    if (!language_chosen() && device().language() == "en") {
        send_event("before_menu", "is_english_1");
        global().current_mod = "en";
        room_goto_ext(rm_menu, Transition::fade, Sprites::keep);
        return;
    }

    // The grid comes before the fetches because a fetch that starts clears it; built afterwards,
    // the buttons would share the screen with the bar.
    build_grid();
    set_alarm(online_poll, poll_interval);
    if (!language_chosen() && offers(device().language())) fetch_device_language();
    if (global().update_lang) fetch_update();
    report_entry();
}

bool lang_control::offers(const std::string& code) const { return std::ranges::count(lang_list, code) > 0; }

// The likeliest choice, then the languages that are here, then the others.
std::vector<std::string> lang_control::grid_order() const {
    const std::string suggested = get_lang(device().language());
    const std::string leading = language_chosen() ? global().current_mod : offers(suggested) ? suggested : "en";

    std::vector<std::string> order{leading};
    for (const std::string& code : lang_list) {
        if (std::ranges::count(order, code) == 0) order.push_back(code);
    }
    // The leading code keeps its place and the rest keep their order within each half. With fr
    // leading, and de, ru, en listed of which de is absent, the grid reads fr, ru, en, de.
    std::stable_partition(order.begin() + 1, order.end(), voice_ready);
    return order;
}

void lang_control::build_grid() {
    destroy_all<obj_btn_lang>();
    int index = 0;
    for (const std::string& code : grid_order()) create<obj_btn_lang>(grid_position(index++), code);
}

void lang_control::fetch_device_language() {
    const std::string code = device().language();
    if (!device().online()) {
        ins_dlg("start_lang");
        if (!metrica().first_time("first_no_inet")) return;
        report_first_entry(false);
        report_no_network();
    } else if (fetch(code, {voice_pack(code)})) {
        send_event("before_menu", "is_english_0");
        send_event("before_menu", "download_start");
    }
}

void lang_control::fetch_update() {
    AssetGroups groups{voice_pack(global().current_mod)};
    // One request covers the voice and whatever houses are absent; those already here are left
    // out.
    for (const std::string_view house : list_download) {
        const AssetGroups of_house = house_asset_groups(house);
        if (!remote_assets().ready(of_house)) groups.insert(groups.end(), of_house.begin(), of_house.end());
    }
    if (fetch(global().current_mod, groups)) send_event("before_menu", "download_start");
}

void lang_control::report_entry() const {
    if (!metrica().first_time("first_enter_lang")) return send_event("language_selection", "enter");

    const bool online = device().online();
    // An offered device language is left to fetch_device_language(), which reports an offline
    // entry itself.
    if (!offers(device().language()) && (online || !metrica().flag("first_no_inet"))) report_first_entry(online);
}

// A refused download returns before anything changes, so the grid stays usable.
bool lang_control::fetch(const std::string& code, const AssetGroups& groups) {
    if (!remote_assets().download(groups)) return false;

    pending_loc = code;
    bar.start();
    destroy_all<obj_btn_lang>();
    return true;
}

void lang_control::retry_download() {
    if (!device().online()) return toast_no_network();

    const std::string code = language_chosen() ? global().current_mod : device().language();
    if (!offers(code) || !fetch(code, {voice_pack(code)})) return;
    send_event("before_menu", "download_start");
    scr_ok();
}

// There is no way out without a voice to go on with.
void lang_control::back() {
    if (!language_chosen() || !voice_ready(global().current_mod)) return;

    remote_assets().cancel();
    // While a download runs, the first press only cancels it and restores the grid; the next one
    // leaves for the menu.
    if (!bar.running()) return room_goto_ext(rm_menu, Transition::fade, Sprites::clear);
    bar.stop();
    build_grid();
}

void lang_control::on_alarm(int /*alarm*/) {
    const bool online = device().online();
    for (obj_btn_lang& button : each<obj_btn_lang>()) button.online = online;
    set_alarm(online_poll, poll_interval);
}

void lang_control::on_async(const AsyncEvent& answer) {
    if (answer.id() != RemoteAssets::answer_id) return;

    const std::string status = answer.text("status");
    if (status == "download") bar.update(answer);
    if (status == "complete") download_completed();
    if (status == "error") download_failed();
}

void lang_control::download_completed() {
    if (metrica().first_time("first_auto")) {
        send_event("before_menu", "download_finish", pending_loc);
    } else {
        send_event("language_selection", "language_success", pending_loc);
    }
    metrica().first_time("first_success_lang");
    // If back() has already stopped the bar, a late completion is still reported but must not
    // switch the language.
    if (!bar.running()) return;

    bar.stop();
    global().update_lang = false;
    global().hello = true;
    switch_language(pending_loc);
}

void lang_control::download_failed() {
    bar.stop();
    build_grid();
    // A player with a language and no pending update only gets the notice. Otherwise the dialog
    // with the retry button opens, provided the device's language is on offer.
    if (language_chosen() && !global().update_lang) {
        ins_dlg("no_inet");
    } else if (offers(device().language())) {
        ins_dlg("start_lang");
        if (!language_chosen() && metrica().first_time("first_no_inet")) report_no_network();
        toast_no_network();
    }
}

void scr_retry_download() {
    if (const auto control = first<lang_control>()) control->retry_download();
}

void scr_def_lang() {
    send_event("before_menu", "is_english_1");
    switch_language("en");
}

void scr_another_lang() { scr_ok(); }

}  // namespace corvantis
