/*
 * Supplies the developer's additions to the rooms. room_table() adds developer_rooms() to its list
 * and has place_developer_tools() run after each game room is built, where the current room
 * decides what is added. The keys and the layout editor are created in the start room and persist
 * from there, while the other tools are placed again whenever their room is built.
 */
#include "devtools/developer_tools.h"

#include "devtools/anim_checker.h"
#include "devtools/developer_keys.h"
#include "devtools/editors/balloon_editor.h"
#include "devtools/editors/layout_editor.h"
#include "devtools/editors/obj_fuel_dev.h"
#include "devtools/editors/obj_race_dev_controller.h"
#include "devtools/menus/cheat_room_contr.h"
#include "devtools/menus/obj_dev.h"
#include "devtools/menus/obj_dev_control.h"
#include "devtools/menus/obj_dev_service.h"
#include "devtools/menus/obj_load_dev.h"
#include "runtime/device/input.h"
#include "runtime/world/queries.h"
#include "services/analytics/send_event.h"
#include "shell/kit/display/obj_empty.h"
#include "shell/kit/display/room_change.h"
#include "shell/kit/stages/houses.h"
#include "shell/kit/state/globals.h"

namespace corvantis {
namespace {

void place_dev_menu() { add_dev_button({500, 30}, "dev_menu", obj_btn_dev::no_action, 0.5); }

void place_map_buttons() {
    add_dev_button({room_centre().x, room_size().y - 150}, "open service", obj_btn_dev::open_service);
    add_dev_button({160, 70}, "dev_room", obj_btn_dev::dev_room, 0.6);
}

void place_fuel_tools() {
    place_dev_menu();
    // Shift is read while the room is being built; pressing it later does not bring the editor.
    if (input().key_held(Key::shift)) create<obj_fuel_dev>({room_size().x - 100, 288});
}

void place_backdrop() { create_obj_sprite("spr_bg1", "background/spr_parentalBack.png", room_centre(), 1); }

void build_cheat_room() {
    place_backdrop();
    create<cheat_room_contr>({});
    add_room_button({880, 134}, "stages", 1, rm_menu_dev);
    add_room_button({880, 246}, "load check", 1, rm_anim_checker);
}

void build_select_room() {
    place_backdrop();
    create<obj_dev_control>({});
    create<obj_dev>({});
}

}  // namespace

std::vector<RoomDefinition> developer_rooms() {
    return {
        {cheat_room, "cheat_room", build_cheat_room},
        {rm_menu_dev, "rm_menu_dev", build_select_room},
        {rm_select_gruz, "rm_select_gruz", [] { create<obj_load_dev>({}); }},
        {rm_anim_checker, "rm_anim_checker", [] { create<anim_checker>({}); }},
    };
}

void place_developer_tools() {
    // Relies on room() already naming the room being built. Rooms without a case get nothing of
    // their own.
    switch (room()) {
        case rm_start:
            create<DeveloperKeys>({});
            create<LayoutEditor>({});
            return;
        case rm_menu: return place_map_buttons();
        case rm_puzzle:
        case rm_gas_earlier:
        case rm_action_lvl: return place_dev_menu();
        case rm_gas: return place_fuel_tools();
        case rm_gm_racing:
            // race_room() has left the room empty on this same condition, so the editor has it to
            // itself.
            if (road_editor_wanted()) create<obj_race_dev_controller>({512, 288});
            return;
        case rm_wash:
            if (get_name_game(rm_wash) != "service") return place_dev_menu();
            // The low depth puts this in front of the pause button, which is placed at depth 0.
            create_at_depth<obj_dev_service>({512, 50}, -500);
            return;
        // Draws nothing itself; it saves the balloon positions that the parade passes to it.
        case rm_parade: create<BalloonEditor>({}); return place_dev_menu();
        default: return;
    }
}

// Asked twice as the race room is built, by race_room() and by place_developer_tools(). Both need
// the same answer, or the room would hold both the race and the editor, or neither.
bool road_editor_wanted() { return input().key_held(Key::shift); }

}  // namespace corvantis
