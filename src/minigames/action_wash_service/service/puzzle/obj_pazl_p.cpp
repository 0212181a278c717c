/*
 * Adds turning, limits and reports to the shared behaviour of engine pieces, and lays out the gear
 * puzzle. The set-up makes the referee first, then the two slots with the fixed gear between them,
 * then two loose gears at one supply point, of which the first is offered. A snapping gear
 * destroys its slot, so the gears take the absence of slots as the sign to turn.
 */
#include "minigames/action_wash_service/service/puzzle/obj_pazl_p.h"

#include "minigames/action_wash_service/service/puzzle/obj_pazl_el.h"
#include "minigames/action_wash_service/service/puzzle/obj_svarka.h"
#include "minigames/action_wash_service/service/service_tool.h"
#include "minigames/common/held_tools.h"
#include "runtime/graphics/draw.h"
#include "runtime/world/queries.h"
#include "services/analytics/send_event.h"
#include "shell/kit/display/view.h"

namespace corvantis {
namespace {

constexpr double lid_depth = -800;
constexpr double degrees_a_frame = 0.5;

}  // namespace

void obj_pazl_p::on_step() {
    // The direction is -1 or 1, so the fixed gear turns half a degree a step against the loose
    // ones. The last slot goes at the snap, so they start while the last gear is still travelling.
    if (!exists<obj_pazl_el>()) angle += degrees_a_frame * static_cast<int>(angl_d);
    EnginePiece::on_step();
}

void obj_pazl_p::on_end_step() {
    if (!md) return;

    // Half the width serves as the gear's radius here.
    if (box().top < view_y()) position.y = view_y() + sprite().width() / 2;
    keep_in_view(*this);
    keep_off_banner(*this, service_banner());
}

void obj_pazl_p::on_draw() {
    draw_self();
    if (draw_fix) draw_sprite(service_picture("fix_cogwheel_1", "fix_gear"), 0, {position, scale});
}

void obj_pazl_p::on_grab() { report_level("start_match_gears"); }

void obj_pazl_p::on_drop() {
    // A drop with the gear's position inside a slot's box is not reported as a failure.
    const auto under_it = [this](const obj_pazl_el& slot) { return slot.box().contains(position); };
    if (!exists<obj_pazl_el>(under_it)) report_level("start_match_gears", "fail_green_0");
}

void obj_pazl_p::on_snap() { report_level("start_match_gears", "success_green"); }

// Restores the full size, since snap_if_near() gives a held gear the size of a slot.
void obj_pazl_p::let_go() {
    md = false;
    set_scale(1);
}

void set_up_gears() {
    const auto referee = create<obj_svarka>(obj_svarka::place, [] {
        draw_sprite(service_picture("box_2", "box_gear_bottom"), 0, {{350, 443}, {0.5, 0.5}});
    });
    referee->open_lid({532, 290}, lid_depth, service_skeleton("lid_3", "anim_lid_3"));

    // The fixed gear comes between its two slots, so the second slot's outline lies over its teeth.
    const auto add_slot = [](Vec2 place) {
        create<obj_pazl_el>(place, service_picture("cogwheel_notch_1", "gear_gren_bg"), 0.8);
    };
    add_slot({283, 406});
    const auto fixed =
        create<obj_pazl_p>({310, 475}, service_picture("cogwheel_2", "gear_gren_2"), obj_pazl_p::clockwise);
    fixed->set_scale(0.7);
    fixed->fix();
    add_slot({384, 473});

    for (const bool offered : {true, false}) {
        create<obj_pazl_p>(obj_svarka::supply, service_picture("cogwheel_1", "gear_gren"), obj_pazl_p::anticlockwise)
            ->set_offered(offered);
    }
}

}  // namespace corvantis
