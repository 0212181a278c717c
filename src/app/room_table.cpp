/*
 * Pairs the game's rooms with the functions that fill them. A build function creates the objects a
 * room starts with, and room_table() collects these functions into the list that Game hands to the
 * world. On the desktop each of them is wrapped, so that the developer tools are placed after the
 * room's own objects, and the developers' rooms are added at the end.
 */
#include "app/room_table.h"

#include "devtools/developer_tools.h"
#include "localisation/lang_control.h"
#include "localisation/obj_lang_menu.h"
#include "minigames/action_wash_service/action/obj_action_controll.h"
#include "minigames/action_wash_service/service/obj_service_front_controll.h"
#include "minigames/action_wash_service/wash/obj_wash_controll.h"
#include "minigames/assembly_fuel/assembly/obj_puzle_controll.h"
#include "minigames/assembly_fuel/fuel/earlier/obj_fuel_controll.h"
#include "minigames/assembly_fuel/fuel/obj_fuel_controller.h"
#include "minigames/loading_race_parade/loading/obj_load.h"
#include "minigames/loading_race_parade/parade/obj_parade.h"
#include "minigames/loading_race_parade/race/obj_race_controller.h"
#include "runtime/device/device.h"
#include "runtime/world/world.h"
#include "services/age/obj_age_input_window.h"
#include "services/analytics/obj_anl_global_rooms_ev_controller.h"
#include "services/buttons/obj_btnBack.h"
#include "services/gate/obj_btnParental.h"
#include "services/parent_corner/parent_corner.h"
#include "services/video/obj_movie_player.h"
#include "shell/kit/stages/stage_tables.h"
#include "shell/screens/carousel/obj_menu_carousel.h"
#include "shell/screens/map/obj_map_control.h"
#include "shell/screens/pause/obj_PauseBtn.h"
#include "shell/screens/start/obj_start.h"

namespace corvantis {
namespace {

// Creates an object at depth 0, at the room's origin unless a position is given; further arguments
// go on to the object.
template <class Object, class... Arguments>
void place(Vec2 position = {}, Arguments&&... arguments) {
    create_at_depth<Object>(position, 0, std::forward<Arguments>(arguments)...);
}

void place_pause_button() { place<obj_PauseBtn>(obj_PauseBtn::place); }

void logo_room() {
    place<obj_start>(room_centre());
    place<obj_anl_global_rooms_ev_controller>();
}

void map_room() {
    enter_main_menu();
    place<obj_map_control>();
    place<obj_btnParental>({64, 64});
    place<obj_lang_menu>({896, 64});
}

void carousel_room() {
    place<obj_menu_carousel>();
    place<obj_btnBack>({60, 60});
}

void assembly_room() {
    place<obj_puzle_controll>();
    place_pause_button();
}

void fuel_room() {
    place<obj_fuel_controller>();
    place_pause_button();
}

// No room change leads here: the earlier station is kept as it was, unreachable.
void earlier_fuel_room() { place<obj_fuel_controll>(); }

void loading_room() {
    place<obj_load>();
    place_pause_button();
}

void race_room() {
    // The room stays empty because place_developer_tools() puts the road editor in it straight
    // afterwards, on the same condition. The platform is asked first, since elsewhere no editor
    // would follow and a held Shift would leave nothing to play.
    if (on_desktop() && road_editor_wanted()) return;

    place<obj_race_controller>();
    place_pause_button();
}

void field_room() {
    place<obj_action_controll>();
    place_pause_button();
}

// A vehicle that is sent to the service without a task is washed instead.
void wash_room() {
    // build_service_bay() is called only for service_front, and when it answers false the car wash
    // is built after all.
    if (get_type() != WashRoomType::service_front || !build_service_bay()) build_car_wash();
    place_pause_button();
}

void parade_room() {
    place<obj_parade>();
    place_pause_button();
}

std::vector<RoomDefinition> game_rooms() {
    return {
        {rm_start, "rm_start", logo_room},
        {rm_menu, "rm_menu", map_room},
        {rm_menu_stage, "rm_menu_stage", carousel_room},
        {rm_pause, "rm_pause"},
        {rm_langSel, "rm_langSel", build_language_room},
        {rm_parental, "rm_parental", build_parent_corner_room},
        {rm_age_input, "rm_age_input", build_age_room},
        {rm_fakeshot, "rm_fakeshot", build_video_room},

        {rm_puzzle, "rm_puzzle", assembly_room},
        {rm_gas, "rm_gas", fuel_room},
        {rm_gas_earlier, "rm_gas_earlier", earlier_fuel_room},
        {rm_load, "rm_load", loading_room},
        {rm_gm_racing, "rm_gm_racing", race_room},
        {rm_action_lvl, "rm_action_lvl", field_room},
        {rm_wash, "rm_wash", wash_room},
        {rm_parade, "rm_parade", parade_room},
    };
}

}  // namespace

std::vector<RoomDefinition> room_table() {
    std::vector<RoomDefinition> rooms = game_rooms();
    // The platform is asked while the table is made, so Game starts the runtime with its device
    // description before it calls this.
    if (!on_desktop()) return rooms;

    for (RoomDefinition& definition : rooms) {
        // The wrapper holds its own copy of the old function. Reaching it through the definition
        // instead would make the wrapper call itself.
        definition.build = [build = definition.build] {
            // rm_pause is listed without a build function, so there may be nothing to call.
            if (build) build();
            place_developer_tools();
        };
    }
    // Added after the loop, so these rooms keep their build functions as they are;
    // place_developer_tools() has no case for them.
    std::ranges::move(developer_rooms(), std::back_inserter(rooms));
    return rooms;
}

}  // namespace corvantis
