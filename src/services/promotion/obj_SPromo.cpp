/*
 * Two alarms run the strip. One repeats each second and takes the strip and its dialog away when
 * an icon is ready or the device is offline. The other checks the conditions and creates the
 * strip. The service's answer, a room start and the repeating tick all ask for creation through
 * that second alarm, so strip_allowed() is asked again just before anything appears.
 */
#include "services/promotion/obj_SPromo.h"

#include "platform/promotion.h"
#include "runtime/device/device.h"
#include "runtime/world/async.h"
#include "runtime/world/queries.h"
#include "services/promotion/obj_ipromo.h"
#include "services/promotion/obj_spromo_btn.h"
#include "services/promotion/obj_spromo_menu.h"
#include "shell/kit/display/view.h"
#include "shell/kit/state/globals.h"

namespace corvantis {

void obj_SPromo::on_create() {
    persistent = true;
    promotion().initialise_strip();
    set_alarm(each_second, seconds(1));
}

void obj_SPromo::on_async(const AsyncEvent& answer) {
    if (answer.id() != Promotion::strip_answer_id) return;

    initialize = true;
    set_alarm(creation_check, seconds(2));
}

void obj_SPromo::on_room_start() {
    if (strip_allowed()) {
        set_alarm(creation_check, 1);
    } else {
        cancel_alarm(creation_check);
    }
}

void obj_SPromo::on_alarm(int alarm) {
    if (alarm == creation_check) {
        if (!strip_allowed() || exists<obj_ipromo>() || exists<obj_spromo_menu>()) return;
        create_at_depth<obj_spromo_menu>({view().right - 320, view().top + 64}, 0);
        return;
    }

    set_alarm(each_second, seconds(1));
    const bool online = device().online();
    if (promotion().has_icon() || !online) {
        close_spromo_dialog();
        destroy_all<obj_spromo_menu>();
    }
    // Only the connection is tested here. After a removal because of an icon the check is still
    // set, and strip_allowed() then turns it down.
    if (online && !exists<obj_spromo_menu>()) set_alarm(creation_check, 1);
}

bool obj_SPromo::strip_allowed() const {
    return room() == rm_menu && initialize && global().ad && !promotion().has_icon() && device().online() &&
           !promotion().strip_entries().empty();
}

}  // namespace corvantis
