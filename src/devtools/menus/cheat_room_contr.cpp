/*
 * Places the room's buttons once, on creation. Apart from the way back, each runs a function that
 * changes stored settings or the test group and confirms it with a message. The two tutorial
 * buttons share one function and differ only in the value they store.
 */
#include "devtools/menus/cheat_room_contr.h"

#include "devtools/menus/obj_btn_dev.h"
#include "runtime/device/device.h"
#include "shell/kit/stages/houses.h"
#include "shell/kit/state/settings.h"
#include "shell/kit/support/maths.h"

namespace corvantis {
namespace {

void finish_installed_houses() {
    // Stores the full number of stages under each house's name, so a house of five stages gets 5.
    for (const int house : {corn, wheat, strawberry}) setting().set(get_name_chapter(house), get_stages_cnt(house));
    device().show_message("cheat-mode activated\nprogress reset");
}

// The race, the loading and the gears and pistons of the service keep their own.
constexpr std::string_view switched_tutorials[] = {
    "tutor_puzzle",          "tutor_gas",
    "tutor_action",          "tutor_wash",
    "tutor_service_air",     "tutor_service_pazl",
    "tutor_service_provoda", "tutor_service_cleaner",
    "tutor_service_bolts",   "tutor_service_antifrize",
};

void set_tutorials(bool done, std::string message) {
    for (const std::string_view key : switched_tutorials) setting().set(key, done);
    // Saved once, after all the keys are set.
    setting().save();
    device().show_message(std::move(message));
}

void end_ab_test() {
    metrica().set_and_save("ab_service", 2);
    device().show_message("a b test off");
}

// Neither the logo nor the pause can be entered a second time.
Room way_back() {
    const Room before = global().room_pre.value_or(rm_menu);
    // Listing the cheat room itself keeps the button from leading back to where it stands.
    return any_equals(before, rm_start, rm_pause, cheat_room, rm_anim_checker) ? rm_menu : before;
}

}  // namespace

void cheat_room_contr::on_create() {
    // The target is worked out here, on creation, and not when the button is pressed.
    add_room_button({75, 35}, "back", 0.6, way_back());
    add_dev_button({117, 134}, "progress", 1, finish_installed_houses);
    add_dev_button({117, 246}, "default tutor", 1, [] { set_tutorials(false, "tutorials set to default values"); });
    add_dev_button({117, 355}, "tutor off", 1, [] { set_tutorials(true, "tutorials off"); });
    add_dev_button({117, 463}, "ab test off", 1, end_ab_test);
}

}  // namespace corvantis
