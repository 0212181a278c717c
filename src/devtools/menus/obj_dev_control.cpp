/*
 * Builds the house and room buttons once and the stage buttons anew after each press on a house.
 * The choices are kept in the global cur_chapter and cur_stage, so they outlast this screen. Until
 * a house is pressed there are no stage buttons.
 */
#include "devtools/menus/obj_dev_control.h"

#include "runtime/world/queries.h"
#include "shell/kit/display/room_change.h"
#include "shell/kit/stages/houses.h"
#include "shell/kit/state/globals.h"

namespace corvantis {

void obj_dev_control::on_create() {
    for (const int house : house_list) add_house_button(house);

    add_room_button({880, 450}, "parade", 1, rm_parade);
    add_room_button({680, 450}, "back", 0.7, rm_menu);
    add_room_button({880, 50}, "action", 1, rm_action_lvl);
    add_room_button({880, 350}, "puzzle", 1, rm_puzzle);
    add_room_button({880, 250}, "gas", 1, rm_gas);
    add_room_button({880, 150}, "wash", 1, rm_wash);
}

void obj_dev_control::add_house_button(int house) {
    const auto button = add_dev_button(grid_place({70, 350}, {150, 70}, 4, house), get_name_chapter(house), 0.6,
                                       [house] { global().cur_chapter = house; });
    button->at_press = [this, house] {
        // Set before the flag is acted on, because on_step() takes the number of stages from
        // cur_chapter.
        global().cur_chapter = house;
        cheng_lvl_cnt = true;
    };
}

void obj_dev_control::on_step() {
    if (!std::exchange(cheng_lvl_cnt, false)) return;

    // The list is emptied as the old buttons go, so it never mixes them with the new ones.
    for (const auto& button : std::exchange(stage_buttons, {})) corvantis::destroy(button);
    for (int stage = 0; stage < get_stages_cnt(global().cur_chapter); ++stage) {
        // Five to a row: stage 7 is row 1, column 2, at (350, 120).
        stage_buttons.push_back(add_dev_button(grid_place({70, 50}, {140, 70}, 5, stage), cat("stage: ", stage), 0.6,
                                               [stage] { global().cur_stage = stage; }));
    }
}

}  // namespace corvantis
