#include "shell/kit/state/settings.h"

#include <algorithm>
#include <array>

#include "runtime/base/strings.h"
#include "shell/kit/stages/houses.h"

namespace corvantis {
namespace {

using Key = std::string_view;

template <std::size_t First, std::size_t Then>
constexpr std::array<Key, First + Then> joined(const std::array<Key, First>& first, const std::array<Key, Then>& then) {
    std::array<Key, First + Then> all{};
    std::ranges::copy(then, std::ranges::copy(first, all.begin()).out);
    return all;
}

// The lessons: those of the first version, and those that came later.
constexpr std::array<Key, 4> first_lessons{"tutor_puzzle", "tutor_gas", "tutor_action", "tutor_wash"};
constexpr std::array<Key, 10> later_lessons{
    "tutor_service_air",    "tutor_service_pazl",      "tutor_service_pazl_p",
    "tutor_service_pazl_g", "tutor_service_provoda",   "tutor_service_cleaner",
    "tutor_service_bolts",  "tutor_service_antifrize", "tutor_race",
    "load_tutro",
};
constexpr auto tutorials = joined(first_lessons, later_lessons);

// Kept since the first version. A store of an older version that lacks one of them does not gain it: each reader
// gives it its own meaning (a lesson or a rating prompt counts as behind the child, a card position as the first).
constexpr auto first_version_keys =
    joined(first_lessons, std::array<Key, 5>{"rate", "run", "last_wheat", "last_strawberry", "last_corn"});

// Came later with the lessons: an older store gains each one it lacks, with 0.
constexpr std::array<Key, 13> later_counts{
    "click_cnt", "inter_cnt", "before_menu_lang", "bMr",         "wheat",        "strawberry", "corn", "sunflower",
    "citrus",    "newyear",   "last_sunflower",   "last_citrus", "last_newyear",
};
constexpr auto later_keys = joined(later_lessons, later_counts);

constexpr std::string_view metrica_keys[] = {
    "first_enter_menu", "first_action_menu", "first_spent_menu",   "first_choise",
    "first_enter_pc",   "first_enter_lang",  "first_success_lang", "first_no_inet",
    "first_auto",       "first_enter",       "first_press_lang",   "parade_enter",
};
constexpr std::string_view later_metrica_keys[] = {"first_choise", "first_enter_menu", "first_enter", "parade_enter"};

void complete(Store& store, std::span<const std::string_view> keys) {
    for (const std::string_view key : keys) {
        if (!store.has(key)) store.set(key, 0);
    }
}

void make_new(Store& store, std::span<const std::string_view> keys) {
    for (const std::string_view key : keys) store.set(key, 0);
}

// The code becomes part of file paths.
bool is_language_code(std::string_view code) {
    return code.size() == 2 && std::ranges::all_of(code, [](char letter) { return letter >= 'a' && letter <= 'z'; });
}

// A house never has more stages done than it has.
void limit_progress() {
    for (const int house : house_list) {
        setting().set(get_name_chapter(house), std::min(get_progress(house), get_stages_cnt(house)));
    }
}

}  // namespace

void get_setting() {
    if (setting().load()) {
        complete(setting(), later_keys);
    } else {
        make_new_setting(setting());
    }
    if (metrica().load()) {
        complete(metrica(), later_metrica_keys);
    } else {
        make_new(metrica(), metrica_keys);
    }
    limit_progress();

    const std::string language = setting().text("lang");
    global().current_mod = is_language_code(language) ? language : no_language;
    global().music = setting().count("music", 1) != 0;
    global().sound = setting().count("sound", 1) != 0;
    global().run_count = setting().count("run") + 1;
    setting().set("run", global().run_count);

    setting().save();
    metrica().save();
}

void make_new_setting(Store& store) {
    make_new(store, first_version_keys);
    make_new(store, later_keys);
    store.set("music", 1);
    store.set("sound", 1);
    store.set("lang", no_language);
}

void set_setting() {
    setting().set("lang", global().current_mod);
    setting().set("music", global().music);
    setting().set("sound", global().sound);
    setting().save();
}

std::span<const std::string_view> tutorial_keys() { return tutorials; }

int get_progress(int house) { return is_house(house) ? setting().count(get_name_chapter(house)) : 0; }

void set_progress(int house, int stages) {
    if (!is_house(house) || stages <= get_progress(house)) return;

    setting().set_and_save(get_name_chapter(house), std::min(stages, get_stages_cnt(house)));
}

bool house_complete(int house) { return is_house(house) && get_progress(house) >= get_stages_cnt(house); }

std::string last_card_key(int house) { return cat("last_", get_name_chapter(house)); }

std::string_view fs() { return global().run_count == 1 ? "1st_session_monetization" : "all_sessions_monetization"; }

}  // namespace corvantis
