/*
 * Waits until the curtain has closed, then leaves for the map a single time: the finishing flag
 * stops later steps from repeating it and lets the end of the animation destroy the screen.
 */
#include "shell/screens/stage_end/obj_win_end_final.h"

#include "services/analytics/send_event.h"
#include "shell/kit/display/room_change.h"
#include "shell/kit/state/settings.h"

namespace corvantis {

void obj_win_end_final::on_create() {
    Curtain::on_create();
    depth = stage_end_depth;
}

void obj_win_end_final::on_step() {
    if (finishing || !reached_frame(closed_frame)) return;

    finishing = true;
    report_level("exit");
    set_setting();
    global().game_finished = true;
    room_goto_ext(rm_menu, Transition::fade, Sprites::clear);
    if (broken()) destroy();
}

void obj_win_end_final::on_animation_end() {
    if (finishing) destroy();
}

}  // namespace corvantis
