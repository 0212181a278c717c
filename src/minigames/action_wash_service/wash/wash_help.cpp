/*
 * Ties the hand's life to its tool: the ride's start raises the tool, and the hand's end reports
 * back and silences the sound.
 */
#include "minigames/action_wash_service/wash/wash_help.h"

#include "minigames/action_wash_service/wash/obj_wash_controll.h"

namespace corvantis {

void wash_help::on_ride_start() {
    tool->depth = carried_depth;
    if (demonstrates()) sound = tool->start_demonstration();
}

void wash_help::on_destroy() {
    if (tool) tool->on_help_gone();
    sound.stop();
    if (demonstrates()) wash().demonstration_given();
}

}  // namespace corvantis
