/*
 * Opens the store and feedback pages; only the rating is reported and remembered.
 */
#include "services/buttons/store_actions.h"

#include "platform/links.h"
#include "runtime/device/device.h"
#include "services/analytics/send_event.h"
#include "shell/kit/state/settings.h"
#include "shell/kit/windows/obj_dlg.h"

namespace corvantis {

void scr_rate() {
    send_event("parent_corner", "action", "rate_us");
    scr_ok();
    device().open_link(links().store_page());
    // Saved once the page has been asked for, whether or not a rating follows.
    setting().set_and_save("rate", 1);
}

void scr_feedback() {
    scr_ok();
    device().open_link(links().feedback_page());
}

}  // namespace corvantis
