/*
 * Reports the level's time bucket first, then creates the stage-complete object at the centre of
 * the room.
 */
#include "minigames/common/wash_room.h"

#include "runtime/world/world.h"
#include "services/analytics/Analytic.h"
#include "services/analytics/send_event.h"
#include "shell/screens/stage_end/obj_win_end.h"

namespace corvantis {

void complete_wash_room_stage() {
    report_level("total_time", level_time_bucket());
    create<obj_win_end>(room_centre());
}

}  // namespace corvantis
