/*
 * Lets the child drag a rag over the oil spots and ends the task when none is left. The rag is
 * created before the spots, since each spot holds a reference to it and does the wiping itself
 * from the rag's position and held state. While held it follows the finger and is kept on the
 * screen; let go, it glides home. Once the last spot has gone it turns busy, rides off to the
 * right and reports the task as done at the path's end.
 */
#include "minigames/action_wash_service/service/cleaning/obj_service_cleaner.h"

#include <utility>

#include "minigames/action_wash_service/service/cleaning/obj_maslo.h"
#include "minigames/action_wash_service/service/cleaning/spot_places.h"
#include "minigames/action_wash_service/service/obj_service_front_controll.h"
#include "minigames/action_wash_service/service/service_help.h"
#include "minigames/action_wash_service/service/service_task.h"
#include "minigames/action_wash_service/service/service_tool.h"
#include "minigames/common/held_tools.h"
#include "runtime/base/random.h"
#include "runtime/base/strings.h"
#include "runtime/world/queries.h"
#include "services/analytics/send_event.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/display/view.h"
#include "shell/kit/sound/snd.h"

namespace corvantis {
namespace {

constexpr int oil_spots = 3;
// Offsets from the spot's centre. For a spot at {615, 185} the rag goes down to {615, 225}, left
// to {555, 185}, across to {675, 185}, up to {615, 125} and back to the centre.
constexpr Vec2 wiping_zigzag[] = {{0, 0}, {0, 40}, {-30, 40}, {-60, 0}, {60, 0}, {0, -60}, {0, 0}};
constexpr double bottom_slack = 50;

}  // namespace

void obj_service_cleaner::on_create() {
    depth = -150;
    show(false);
    service().introduce_task();
}

void obj_service_cleaner::show(bool wiping) {
    set_sprite(wiping ? builtin_sprite("spr_rag_prog") : service_picture("rag", "rag_spr"));
}

void obj_service_cleaner::give_hint(HintMode mode) {
    const auto spot = nearest<obj_maslo>(position);
    if (!spot) return;

    // A child who knows the task is first only shown where.
    if (++jopa == 1 && mode == HintMode::hint) {
        // The alarm is used as a timer: on_draw shows the hand for as long as it runs. A
        // demonstration is counted too, so a hint that follows one goes straight to the dragging
        // hand.
        pointed_at = spot->position;
        return set_alarm(stop_pointing, seconds(4));
    }
    help_drag(position, spot->position - Vec2{0, mode == HintMode::hint ? 30.0 : 0.0}, mode, *this);
}

void obj_service_cleaner::on_taken(const obj_help_drag& hand) {
    if (busy) return;

    // Reported at most once, and not at all if the child has pressed the rag first, because
    // on_press clears the flag.
    if (std::exchange(first_tap, false)) report_level("start_clean_spot");
    cancel_alarm(stop_pointing);
    CleaningTool::on_taken(hand);
}

std::vector<Vec2> obj_service_cleaner::route_to(Vec2 spot, HintMode mode) const {
    if (mode == HintMode::hint) return {spot};

    std::vector<Vec2> route;
    for (const Vec2 offset : wiping_zigzag) route.push_back(spot + offset);
    return route;
}

Sprite obj_service_cleaner::riding_picture() const { return service_picture("rag_process", "rag_spr_prog"); }

void obj_service_cleaner::on_press() {
    if (busy || md || on_path()) return;

    first_tap = false;
    service().child_tried();
    destroy_all<obj_help_drag>();
    cancel_alarm(stop_pointing);
    grab();
}

void obj_service_cleaner::on_release() {
    if (!md || exists<obj_help_drag>()) return;

    md = false;
    snd(Sound::put_down);
    audio().stop(Sound::service_oil);
    for (obj_maslo& spot : each<obj_maslo>()) spot.last_snapshot_in(seconds(1));
    service().child_tried();
    service().put_off_hint();
}

void obj_service_cleaner::on_step() {
    if (busy) return;

    pointer.bob.advance();
    follow_finger();
    // While the help is there it has charge of the rag, so neither the place nor the picture is
    // changed here.
    if (!exists<service_help>()) {
        if (!md) glide_to(start_position);
        show(md || exists<obj_help_drag>());
    }
    if (exists<obj_maslo>()) return;

    // Set before the ride starts, so that this branch runs once and on_path_end can tell the
    // departure from another path.
    busy = true;
    md = false;
    follow_path({{position, 100}, {{room_size().x + 200, position.y}, 300}}, 20);
}

void obj_service_cleaner::on_end_step() {
    if (!md) return;

    Rect kept = box();
    kept.top = std::max(kept.top, view_y());
    // The rag may hang up to 50 below the view. With the view's bottom at 1000, a box ending at
    // 1040 is passed on as ending at 1000, while one ending at 1060 keeps its 1060. The top is cut
    // in the same way, without a limit.
    if (kept.bottom <= view().bottom + bottom_slack) kept.bottom = std::min(kept.bottom, view().bottom);
    keep_in_view(*this, kept);
    keep_off_banner(*this, service_banner());
}

void obj_service_cleaner::on_path_end() {
    if (!busy) return;

    destroy();
    service().corner = ToolCorner::none;
    // Must come before task_done(), which may start the next task; the tutorial flag would then be
    // saved for the wrong one.
    service().save_tutorial();
    report_task_end("clean_spot", help_cnt);
    service().task_done();
}

void obj_service_cleaner::on_draw() {
    draw_self();
    if (!alarm_running(stop_pointing)) return;

    // At the screen's edge the hand leans in from the right.
    const bool at_edge = pointed_at.x <= 100;
    // The oil place {75, 220} counts as the edge, so its hand stands at {105, 140}. Elsewhere the
    // hand is 100 straight above the spot.
    pointer.draw(pointed_at + (at_edge ? Vec2{30, -80} : Vec2{0, -100}), at_edge ? PointingHand::leaning : 0);
}

void set_up_oil_spots() {
    // Every look is at hand before the first spot appears, though a spot only ever takes one of the first three.
    for (int look = 1; look <= 4; ++look) service_picture(cat("spot_", look), cat("spr_spot_", look));
    const auto rag = create<obj_service_cleaner>(left_tool_home);
    // Until the task has been finished once there are only two spots, at places 1 and 2;
    // afterwards place 0 is used as well.
    for (int i = service().chek_tutor() ? 1 : 0; i < oil_spots; ++i) {
        const int look = random_int(1, 3);
        const Sprite picture = service_picture(cat("spot_", look), cat("spr_spot_", look));
        create<obj_maslo>(get_maslo_poz(i), obj_maslo::Kind::oil, i, rag, picture, look == 1 ? 1 : 0.5);
    }
}

}  // namespace corvantis
