/*
 * One alarm offers icons: when it fires and all conditions hold, an icon is created, otherwise it
 * is set again for five seconds later. After a success nothing is set here, since the icon calls
 * offer_after() itself as it is destroyed.
 */
#include "services/promotion/obj_ipromo_control.h"

#include "platform/promotion.h"
#include "runtime/device/device.h"
#include "runtime/world/async.h"
#include "runtime/world/queries.h"
#include "services/promotion/obj_ipromo.h"
#include "shell/kit/display/view.h"
#include "shell/kit/state/globals.h"

namespace corvantis {

void obj_ipromo_control::on_create() {
    persistent = true;
    // The desktop waits for no answer, just as on_alarm() asks for no entry there.
    initialize = on_desktop();
    promotion().initialise_icon();
}

void obj_ipromo_control::on_async(const AsyncEvent& answer) {
    if (answer.id() != Promotion::icon_answer_id) return;

    initialize = true;
    offer_after(seconds(2));
}

void obj_ipromo_control::on_room_start() {
    if (room() == rm_menu) offer_after(seconds(1));
}

void obj_ipromo_control::on_alarm(int /*alarm*/) {
    const bool has_entry = on_desktop() || promotion().has_icon();
    if (initialize && room() == rm_menu && has_entry && global().ad && device().online() && !exists<obj_ipromo>()) {
        create<obj_ipromo>({game_width() - 80, view().bottom - 5}, promo_anim_num++);
    } else {
        offer_after(seconds(5));
    }
}

}  // namespace corvantis
