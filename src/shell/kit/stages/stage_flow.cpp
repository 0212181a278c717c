/*
 * Moves the player on after a stage by storing the progress and choosing the next room.
 */
#include "shell/kit/stages/stage_flow.h"

#include "shell/kit/display/room_change.h"
#include "shell/kit/stages/houses.h"
#include "shell/kit/state/settings.h"

namespace corvantis {

void set_next_lvl(int next_stage) {
    set_progress(global().cur_chapter, next_stage);
    const bool house_done = next_stage >= get_stages_cnt(global().cur_chapter);
    // Wheat has 13 stages, so next_stage 13 ends the house and cur_stage stays at 12.
    if (!house_done) global().cur_stage = next_stage;
    room_goto_ext(house_done ? rm_menu_stage : rm_puzzle, Transition::fade, Sprites::clear);
}

}  // namespace corvantis
