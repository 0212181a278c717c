/*
 * Moves a hint hand, and its item with it, from a start point to a target. After the first rest
 * the start alarm calls take_item, which sets the path; on_step then keeps the item under the
 * hand, and the path's end leads through stop_here to the leave alarm. Watchers hear of the start,
 * the arrival and the end.
 */
#include "shell/screens/hints/obj_help_drag.h"

#include "runtime/device/device.h"
#include "runtime/world/queries.h"
#include "shell/kit/sound/snd.h"
#include "shell/kit/state/globals.h"

namespace corvantis {

void obj_help_drag::on_create() {
    DragHand::on_create();

    if (count<HintWatcher>(&HintWatcher::refuses_hint) > 0) {
        // A refusal clears away every hand, this one included, not just the newcomer.
        destroy_all<obj_help_drag>();
    } else if (global().help_destr) {
        destroy();
    }
    appeared = alive();
}

void obj_help_drag::on_alarm(int alarm) {
    if (alarm == start) return take_item();

    if (!demonstrates() && idd) idd->put_back();
    destroy();
}

void obj_help_drag::take_item() {
    if (!idd || !idd->needs_hint()) return destroy();

    ++idd->help_cnt;
    idd->set_mask(idd->sprite());
    idd->on_taken(*this);
    if (demonstrates()) snd(Sound::pick_up);
    drag_item = true;
    set_frame(closed_hand);
    for (HintWatcher& watcher : each<HintWatcher>()) watcher.on_hint_started(*this);

    std::vector<PathPoint> route{{position}};
    for (const Vec2 point : idd->route_to(target, mode)) route.push_back({point});
    follow_path(std::move(route), hand_speed);
}

void obj_help_drag::on_step() {
    if (device().suspended()) return destroy();
    if (!idd) return;
    // A plain hint gives way as soon as the item is held, since md is then not the hand's doing.
    if (!demonstrates() && idd->md) return destroy();

    if (demonstrates()) idd->mt_mouse = position;
    // While a demonstrated item is busy, mt_mouse still follows the hand but the position is left
    // to the item.
    if (!drag_item || (demonstrates() && idd->busy)) return;

    idd->position = position;
    idd->on_carried();
}

void obj_help_drag::on_path_end() {
    if (idd) {
        for (HintWatcher& watcher : each<HintWatcher>()) watcher.on_hint_arrived(*this);
    }
    stop_here();
}

void obj_help_drag::stop_here() {
    stop_path();
    // The hand may be stopped during its first rest; a start alarm left running would then make it
    // take the item after all.
    cancel_alarm(start);
    DragHand::on_path_end();
}

void obj_help_drag::on_destroy() {
    if (idd && appeared) idd->on_hand_gone(*this);
    for (HintWatcher& watcher : each<HintWatcher>()) watcher.on_hint_gone(*this);
}

Ref<obj_help_drag> help_drag(Vec2 from, Vec2 to, HintMode mode, Ref<HintItem> item) {
    return create<obj_help_drag>(from, to, mode, std::move(item));
}

}  // namespace corvantis
