/*
 * A plug is at rest, dragged or placed, and on_step() picks its movement from placed and md. A
 * drag is clamped between the resting place and the socket, and coming near enough places the plug
 * for good and tells the controller once. The cable is a separate object that is given the plug's
 * back end on each step; the plug is then drawn at the cable's end, turned along it.
 */
#include "minigames/action_wash_service/service/wires/obj_amobus_wire.h"

#include <algorithm>
#include <utility>

#include "minigames/action_wash_service/service/obj_service_front_controll.h"
#include "minigames/action_wash_service/service/wires/obj_amobus_controller.h"
#include "minigames/action_wash_service/service/wires/service_prov_help.h"
#include "runtime/base/random.h"
#include "runtime/base/strings.h"
#include "runtime/graphics/draw.h"
#include "runtime/world/queries.h"
#include "services/analytics/send_event.h"

namespace corvantis {
namespace {

constexpr double highest = 150;
constexpr double lowest = 420;
constexpr double connecting_distance = 80;
constexpr Vec2 reach{110, 110};  // a finger's size, and still clear of the plugs above and below, 130 away

}  // namespace

void obj_amobus_wire::on_create() {
    depth = -1000000;
    set_sprite(service_picture(cat("wires/plug_", colour.ind), cat("wire_con", colour.ind)));
    mt_reach = reach;
    end_connector = service_picture(cat("wires/plug_", colour.ind + 1), cat("wire_con_end", colour.ind));
    start_kaka = random_int(-3, 3);

    const Sprite texture = service_picture(cat("wires/wire_", colour.ind), cat("wire_", colour.ind));
    wire = create_at_depth<obj_amobus_hose>(position - Vec2{70, 0}, depth + 2, texture);
    wire->run_to(back_end(), 0, 0);
}

void obj_amobus_wire::give_hint(HintMode mode) { create<service_prov_help>(position, *this, point_b, mode); }

void obj_amobus_wire::on_press() {
    destroy_all<service_prov_help>();
    if (md || placed) return;

    report_level("start_match_wires");
    grab();
    // The loop meets this plug too, so a press lowers depth by at least 30 and leaves room for the
    // cable in front of the other plugs.
    for (const obj_amobus_wire& plug : each<obj_amobus_wire>()) depth = std::min(depth, plug.depth - 30);
    wire->depth = depth + 1;
}

void obj_amobus_wire::on_release() {
    // drag() clears md on connecting, so letting go after a success counts as neither a failure
    // nor a try.
    if (!std::exchange(md, false)) return;

    // Only a plug brought as far right as its socket, but at the wrong height, is reported as
    // failed.
    if (position.x >= point_b.x && !placed) report_level("start_match_wires", cat("fail_", colour.name));
    service().restart_hint_timer();
    service().child_tried();
}

void obj_amobus_wire::on_step() {
    if (placed) {
        wire->run_to(back_end(), 0.5, 0);
        position = lerp(position, point_b - Vec2{sprite().width() - 20, 0}, 0.5);
    } else {
        wire->run_to(back_end(), 0.1, md ? 0 : start_kaka);
        md ? drag() : glide_to(start_position);
    }
}

void obj_amobus_wire::drag() {
    follow_finger();
    // std::clamp needs its bounds in order, so a plug has to start to the left of its socket.
    position = {std::clamp(position.x, start_position.x, point_b.x), std::clamp(position.y, highest, lowest)};
    if (distance(position, point_b) >= connecting_distance) return;

    placed = true;
    md = false;
    report_level("start_match_wires", cat("success_", colour.name));
    first<obj_amobus_controller>()->plug_connected();
}

void obj_amobus_wire::on_end_step() {
    if (occupied()) keep_within_reach();
}

void obj_amobus_wire::on_draw() {
    const double heading = wire->end_direction();
    draw_sprite(sprite(), 0, {.position = wire->end() + polar(sprite().width() / 2, heading), .angle = heading});
    draw_sprite(end_connector, 0, point_b);
}

}  // namespace corvantis
