#pragma once

#include <array>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "runtime/audio/audio.h"
#include "runtime/base/current.h"
#include "runtime/base/geometry.h"
#include "runtime/device/device.h"
#include "runtime/graphics/sprite.h"
#include "shell/kit/state/room.h"
#include "shell/kit/state/store.h"
#include "shell/kit/support/text_files.h"

namespace corvantis {

enum class Sound;

enum class AgeGate { not_asked, asked, shown };

// The video advert, as the remote configuration has set it up.
struct AdvideoSettings {
    bool advideo_enabled = false;
    double advideo_test_number = 0;  // names its events
    std::optional<Room> next_room;   // where to go when it cannot be shown
};

// What the rooms share for the length of a run.
struct Globals : Current<Globals> {
    // The stores, and the settings that are read all the time.
    Store setting{"setting.json"};
    Store metrica{"metrica.json"};  // first-time flags of the analytics
    bool music = true;
    bool sound = true;
    std::string current_mod = "XX";  // the language code; "XX" until one is chosen
    int run_count = 0;

    // Where the child is.
    int cur_chapter = 0;  // the house
    int cur_stage = 0;
    int remember_chapt = 0;              // the house last pressed on the map
    std::optional<int> remember_action;  // the field scene's step at which a race began
    std::optional<Room> remember_room;   // where the race returns to
    std::optional<Room> room_pre;        // the room left by the last room_goto_ext()
    std::optional<Room> room_next_;      // and the one entered by it
    bool infinity_parade = false;
    std::string inf_parade_last_trans_name;  // the endless parade's last vehicle before its line-up came round again
    bool preview = false;                    // a parade has run, so a next house may still be offered
    bool game_finished = false;              // the map's own stage-end screen has led there; nothing asks
    int komd_anal = 0;  // the order in which the fuel station last dealt its colours, as its analytics name it

    // The gold coins that have reached their counter, and that number as a label.
    int gold_coin_collected = 0;
    Sprite coin_coll_text;

    bool auto_puzzle = true;  // always: a puzzle piece snaps into its place while the child still holds it

    // Hints.
    int help_timer = 5;       // idle seconds before a hint
    bool help_destr = false;  // the child has acted since the hint timer expired

    // The screen, fitted by setup_view().
    Rect view{0, 0, 1024, 575};
    Vec2 display_size;  // in pixels

    // Pictures.
    std::map<std::string, Sprite, std::less<>> sprite_cache;
    std::map<std::string, Sprite, std::less<>> builtin_sprites;
    std::vector<Sprite> load_res;            // freed by the next clearing room change
    std::vector<std::string> load_res_name;  // and the names they are cached under, in the same order

    // Sound.
    std::optional<std::vector<Voice>> sound_session;
    Voice action_snd;                   // the game music, which outlives a session
    std::vector<Sound> sound_list;      // for the desktop's overlay
    std::deque<std::string> queue_sfx;  // the field scene's sounds, in order

    // Language.
    std::span<const std::string_view> loc_key;  // the text table's keys
    std::span<const std::string_view> loc_val;  // and their texts in the current language
    std::array<Sprite, 55> spr_text;
    bool update_lang = false;  // the chosen language's voice pack has to be fetched again
    bool hello = false;        // greet at the next arrival on the map

    // The outside services.
    bool ad = true;
    bool remote_init = false;  // the remote configuration has answered
    bool banner_chek = false;  // the banner was tapped
    AgeGate show_age_window = AgeGate::not_asked;
    double enable_advideo = 0;
    double advideo_ab_test_iteration = 0;
    std::optional<AdvideoSettings> advideo_str;

    // Where the developers' editors rewrite the game's tables.
    std::filesystem::path project_directory = get_project_dir();
};

inline Globals& global() { return Globals::current(); }

// The store that sells the game: 1 for Android's, whose build the desktop shares, 0 for Apple's.
inline int cfg() { return device().platform() == Platform::ios ? 0 : 1; }

inline bool back_from_pause() { return global().room_pre == rm_pause; }

}  // namespace corvantis
