/*
 * Fills the parent corner from two sides: build_parent_corner_room reports the visit and places
 * the sound switches, while the run-long ParentCorner adds the platform's layout when the room
 * starts. Each layout draws at random between an invitation to play and one to rate, and the add_
 * helpers place its parts by slot number.
 */
#include "services/parent_corner/parent_corner.h"

#include <array>
#include <functional>
#include "platform/links.h"
#include "runtime/base/random.h"
#include "runtime/device/device.h"
#include "runtime/files/files.h"
#include "runtime/world/queries.h"
#include "services/analytics/send_event.h"
#include "services/buttons/obj_btnMusic.h"
#include "services/buttons/obj_btnSound.h"
#include "services/buttons/store_actions.h"
#include "shell/kit/display/labels.h"
#include "shell/kit/display/room_change.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/display/view.h"
#include "shell/kit/state/globals.h"
#include "shell/kit/state/settings.h"
#include "shell/kit/support/debug_log.h"
#include "shell/kit/windows/layout_tables.h"
#include "shell/kit/windows/obj_dlg_btn.h"
#include "shell/kit/windows/obj_dlg_pic.h"
#include "shell/kit/windows/obj_dlg_text.h"

namespace corvantis {

namespace {

using Action = std::function<void()>;

// Only the file's existence is tested here; what is written in it does not matter.
constexpr std::string_view map_marker = "enter.txt";

// Shared by the back button and the play prompt; only the prompt reports an action first.
void scr_back() { room_goto_ext(rm_menu, Transition::fade, Sprites::clear); }

void scr_play_now() {
    send_event("parent_corner", "action", "play_now");
    scr_back();
}

void scr_privacy() {
    sd("PRIVACY");
    device().open_link(links().privacy_page());
}

void scr_terms() {
    sd("TERMS");
    device().open_link(links().terms_page());
}

Ref<obj_dlg_btn> add_button(int ind, const Sprite& picture, const Sprite& label, Action action) {
    auto button = create_at_depth<obj_dlg_btn>(get_btn_pos(ind), -2, ind, label, std::move(action));
    button->set_sprite(picture);
    return button;
}

void add_back_button() {
    const auto button = add_button(14, builtin_sprite("spr_btnBack"), {}, scr_back);
    button->track_back_key = true;
    align_ui(*button);
}

// Both layouts use the Android one's.
Sprite prompt_picture() { return loadSprite(cat("UI/", android_corner, "/btn_play_now.png"), "btn_play_now"); }

void add_prompt(int ind, TextSlot label, Action action) {
    add_button(ind, prompt_picture(), spr_text(label), std::move(action));
}

// The default action is empty, which gives a line of plain text, as for like_game and new_build.
void add_text(int ind, TextSlot label, Action action = {}) {
    create_at_depth<obj_dlg_text>(get_text_pos(ind), -3, ind, spr_text(label), std::move(action));
}

// Both of a layout's pictures are loaded at every visit, whichever is shown.
std::array<Sprite, 2> load_pictures(std::string_view first, std::string_view second,
                                    std::array<std::string_view, 2> cache_names) {
    // The result is dropped: the call loads the picture ahead of add_prompt, which asks for it
    // again under the same cache name.
    prompt_picture();
    const auto load = [](std::string_view file, std::string_view cache_name) {
        return loadSprite(cat("UI/", room_config(), '/', file, ".png"), cache_name);
    };
    return {load(first, cache_names[0]), load(second, cache_names[1])};
}

void add_picture(int ind, const Sprite& picture) { create_at_depth<obj_dlg_pic>(get_pic_pos(ind), -4, ind, picture); }

void lay_out_android_corner() {
    const auto [play_now, rate] =
        load_pictures("spr_photos_paid1", "spr_photos_paid2", {"spr_photos_paid1", "spr_photos_paid2"});
    add_back_button();
    add_text(42, TextSlot::privacy_pol, scr_privacy);
    add_text(43, TextSlot::terms_of_use, scr_terms);
    // One draw decides prompt and picture together, so the two must stay paired in each branch.
    if (random_int(0, 1) == 1) {
        add_prompt(21, TextSlot::play_now, scr_play_now);
        add_picture(16, play_now);
    } else {
        add_prompt(21, TextSlot::rate_us_large, scr_rate);
        add_picture(16, rate);
    }
}

void lay_out_ios_corner() {
    // Here the first picture belongs to rating, the reverse of the Android order, and the cache
    // names differ from the file names.
    const auto [rate, play_now] = load_pictures("spr_pic1", "spr_pic3", {"spr_photo1", "spr_photo3"});
    add_back_button();
    // As in the Android layout, 0 means rate and 1 means play.
    if (random_int(0, 1) == 0) {
        add_prompt(32, TextSlot::rate_it, scr_rate);
        add_text(35, TextSlot::like_game);
        add_picture(19, rate);
    } else {
        add_prompt(32, TextSlot::play_now_ios, scr_play_now);
        add_text(35, TextSlot::new_build);
        add_picture(19, play_now);
    }
}

}  // namespace

// Any value but 1 gets the iOS layout.
std::string_view room_config() { return cfg() == 1 ? android_corner : ios_corner; }

void ParentCorner::on_room_start() {
    if (room() == rm_menu) files().write_data(map_marker, " ");
    if (room() == rm_parental) get_room_cfg();
}

void ParentCorner::get_room_cfg() const {
    dlog(*this, cat("Config: ", room_config()));
    if (room_config() == ios_corner) {
        lay_out_ios_corner();
    } else {
        lay_out_android_corner();
    }
}

void build_parent_corner_room() {
    // The marker is tested first, so first_time is not asked before the map has been seen. The
    // visit that sends this event also sends the plain "enter" below.
    if (files().data_exists(map_marker) && metrica().first_time("first_enter_pc", Store::Absent::long_past)) {
        send_event("parent_corner", "first_enter", global().run_count);
    }
    send_event("parent_corner", "enter");
    // While the music switch exists in this room, the sound switch carries the music along with
    // it.
    create<obj_btnSound>({90, 510});
    create<obj_btnMusic>({200, 510});
}

}  // namespace corvantis
