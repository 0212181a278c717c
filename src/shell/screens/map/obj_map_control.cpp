/*
 * Sets up the map's houses and reports visits to it. The first arrival can be reported from
 * enter_main_menu or on_room_start; the first_time check lets whichever comes first send it.
 */
#include "shell/screens/map/obj_map_control.h"

#include "runtime/device/device.h"
#include "runtime/world/queries.h"
#include "services/analytics/Analytic.h"
#include "shell/kit/stages/houses.h"
#include "shell/kit/state/settings.h"
#include "shell/screens/map/obj_map_house.h"

namespace corvantis {
namespace {

// Indexed by house number, so the numbers in build_cnt must stay within 0 to 4.
constexpr Vec2 house_slots[] = {{180, 230}, {510, 230}, {840, 230}, {235, 454}, {790, 454}};

// False when it has been sent before.
bool report_first_arrival() {
    if (!metrica().first_time("first_enter_menu")) return false;

    send_event("1st_main_menu", "enter");
    if (setting().first_time("bMr")) {
        send_event("before_menu", "language_selection", device().online() ? "has_inet" : "has_no_inet", "reached_menu");
    }
    return true;
}

}  // namespace

void enter_main_menu() {
    if (device().platform() != Platform::android && global().show_age_window == AgeGate::asked) {
        // Marked as shown before leaving, or the next entry would lead to the age room again.
        global().show_age_window = AgeGate::shown;
        room_goto(rm_age_input);
    } else if (!report_first_arrival()) {
        send_event("main_menu", "enter");
    }
}

void obj_map_control::on_create() {
    for (const int house : build_cnt) create<obj_map_house>(house_slots[house], house);
}

// The result is dropped on purpose: the plain enter event for later visits belongs to
// enter_main_menu alone.
void obj_map_control::on_room_start() { report_first_arrival(); }

void obj_map_control::on_room_end() {
    if (metrica().first_time("first_spent_menu", Store::Absent::long_past))
        send_event("1st_main_menu", "spent_time", level_time_bucket());
}

void obj_map_control::on_key_press(Key key) {
    if (key == character_key('L')) room_goto(rm_load);
}

}  // namespace corvantis
