/*
 * The box waits on its lid twice. Once the lid has opened, the close-up is created; once close()
 * has shut it again, the box goes and the task is reported done.
 */
#include "minigames/action_wash_service/service/wires/wire_box.h"

#include "minigames/action_wash_service/service/obj_service_front_controll.h"
#include "minigames/action_wash_service/service/wires/obj_amobus_controller.h"
#include "runtime/graphics/draw.h"
#include "runtime/world/world.h"

namespace corvantis {

void WireBox::on_create() {
    lid = create_at_depth<obj_anim>({210, 240}, -850, *this, service_skeleton("lid_2", "anim_lid_2"), "action_1");
    lid->mode = "provoda";
}

void WireBox::close() {
    // Set before the lid starts to move, so the plate already shows the joined wires as it closes.
    connected = true;
    lid->close();
}

// Whatever event is not action_1_ended is taken as the lid having closed.
void WireBox::on_user_event(int event) {
    if (event == obj_anim::action_1_ended) {
        create<obj_amobus_controller>({});
    } else {
        destroy();
        service().task_done();
    }
}

void WireBox::on_draw() {
    constexpr Vec2 half{0.5, 0.5};
    const Sprite state =
        connected ? service_picture("wires_connected", "wr_cn") : service_picture("wires_disconnected", "wr_dscn");
    draw_sprite(service_picture("box_1", "wr_box"), 0, {position, half});
    draw_sprite(state, 0, {position + Vec2{7, 0}, half});
}

void set_up_wires() { create<WireBox>({123, 210}); }

}  // namespace corvantis
