/*
 * Runs the wire puzzle from the shuffled board to the closing of its box. Every plug that is
 * connected reports here, which puts off the next hint. Once no plug needs a hint any more, the
 * hints are added up and reported, and an alarm leaves the finished board in view for a moment
 * before everything is cleared away.
 */
#include "minigames/action_wash_service/service/wires/obj_amobus_controller.h"

#include <array>

#include "minigames/action_wash_service/service/obj_service_front_controll.h"
#include "minigames/action_wash_service/service/wires/obj_amobus_wire.h"
#include "minigames/action_wash_service/service/wires/wire_box.h"
#include "runtime/base/random.h"
#include "runtime/graphics/draw.h"
#include "runtime/world/queries.h"
#include "shell/kit/display/view.h"
#include "shell/kit/sound/snd.h"

namespace corvantis {
namespace {

constexpr Vec2 board{512, 288};
constexpr std::array<double, 3> rows{288, 158, 418};

}  // namespace

void obj_amobus_controller::on_create() {
    depth = -100;
    frame = create_obj_sprite("wire_con_bg2", "game_service/wires/frame.png", board, -999999);

    std::array poradok{blue_wire, yellow_wire, red_wire};
    std::array sockets = rows;
    shuffle(poradok);
    shuffle(sockets);
    // The plugs stand in fixed rows while colours and sockets are shuffled separately: the first
    // plug is at height 288, and its socket may be at 418.
    for (std::size_t i = 0; i < rows.size(); ++i)
        create<obj_amobus_wire>({300, rows[i]}, poradok[i], Vec2{756, sockets[i]});
    service().introduce_task();
}

// The member destroy() would hide the free function, so the namespace is spelled out.
void obj_amobus_controller::on_destroy() { corvantis::destroy(frame); }

void obj_amobus_controller::plug_connected() {
    snd(Sound::wire_connected);
    service().child_tried();
    service().put_off_hint();
    if (exists<obj_amobus_wire>(&obj_amobus_wire::needs_hint)) return;

    int hints = 0;
    // Each plug counts its own hints, so they are summed before the alarm destroys the plugs.
    for (const obj_amobus_wire& plug : each<obj_amobus_wire>()) hints += plug.help_cnt;
    report_task_end("match_wires", hints);
    set_alarm(task_end, seconds(1.5));
}

void obj_amobus_controller::on_alarm(int) {
    first<WireBox>()->close();
    service().save_tutorial();
    destroy_all<obj_amobus_wire>();
    destroy();
}

void obj_amobus_controller::on_draw() {
    draw_sprite(service_picture("wires/box", "wire_con_bg"), 0, board);
    // This darkens the box just drawn; the frame follows in on_draw_end() and is not dimmed by it.
    draw_rectangle(view(), colours::black, 0.6);
}

void obj_amobus_controller::on_draw_end() { draw_sprite(service_picture("wires/frame", "wire_frame"), 0, board); }

}  // namespace corvantis
