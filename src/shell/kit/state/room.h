#pragma once

namespace corvantis {

enum Room : int {
    rm_load = 0,      // cargo loading
    rm_fakeshot = 1,  // the video advert
    rm_menu_dev = 2,
    rm_anim_checker = 3,
    rm_select_gruz = 5,  // the developers' cargo selector
    rm_age_input = 6,
    rm_gm_racing = 7,  // the delivery race
    rm_langSel = 8,
    cheat_room = 9,
    rm_menu_stage = 10,  // the stage carousel
    rm_gas_earlier = 11,
    rm_parade = 12,
    rm_start = 13,  // the logo
    rm_menu = 14,   // the map of houses
    rm_pause = 15,
    rm_parental = 16,
    rm_puzzle = 17,      // assembly
    rm_wash = 18,        // the wash or the service
    rm_action_lvl = 19,  // the field scene
    rm_gas = 20,
};

Room room();

}  // namespace corvantis
