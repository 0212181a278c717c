/*
 * Adds a wide grip, limits and reports to the shared behaviour of engine pieces, and lays out the
 * piston puzzle. The set-up makes the referee that draws the crankcase, the fixed piston, two
 * slots and the loose pistons 1 and 2. The flags for the first grab and the first snap live on the
 * referee, because both loose pistons share them. When no slot is left, the referee calls
 * start_pumping() on every piston, and one animation takes the place of all three.
 */
#include "minigames/action_wash_service/service/puzzle/obj_porshen.h"

#include <string_view>
#include <utility>

#include "minigames/action_wash_service/service/obj_service_front_controll.h"
#include "minigames/action_wash_service/service/puzzle/obj_pazl_el.h"
#include "minigames/action_wash_service/service/puzzle/obj_svarka.h"
#include "minigames/action_wash_service/service/service_tool.h"
#include "minigames/common/held_tools.h"
#include "platform/adverts.h"
#include "runtime/base/strings.h"
#include "runtime/graphics/draw.h"
#include "runtime/world/queries.h"
#include "services/analytics/send_event.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/display/view.h"

namespace corvantis {
namespace {

// Wider than the slim piston, for a child's finger.
constexpr Rect grip = Rect::around({}, {100, 130});

// `width` scales one shared picture sideways only: 0.4 draws the last crank at two fifths of its
// breadth and at full height.
struct Crank {
    Vec2 place;
    double width;
};
constexpr Crank cranks[] = {{{328, 300}, 0.6}, {{385, 315}, 0.5}, {{460, 322}, 0.6}, {{535, 322}, 0.4}};

void draw_crankcase() {
    draw_sprite(service_picture("box_3", "box_gear_top"), 0, {{422, 262}, {1, 1.12}});
    for (const auto& [place, width] : cranks) {
        draw_sprite(service_picture("kolenval", "spr_porsh_kolenval"), 0, {place, {width, 1}});
    }
}

Sprite piston_skeleton(std::string_view name, std::string_view cache_name) {
    return loadSprite(cat("game_service/anim_new/new_korrektirovki_ ", name, ".json"), cache_name);
}

}  // namespace

void obj_porshen::on_create() {
    set_sprite(service_picture("forcer_1", "gear_yelow"));
    set_mask(grip);
}

void obj_porshen::on_taken(const obj_help_drag& hand) {
    EnginePiece::on_taken(hand);
    // Set after the base call, so the wide grip holds whatever that call does to the mask.
    set_mask(grip);
}

void obj_porshen::on_end_step() {
    if (!md) return;

    keep_in_view(*this, with_left_slack(box()));
    if (adverts().banner_on_display()) keep_off_banner(*this, service_banner());
    keep_off_pause_button(*this);
}

void obj_porshen::on_grab() {
    // A grabbed piston goes from -1005 to -1010, which sets it apart from the other loose one;
    // let_go() puts it back.
    if (!md) depth = loose_depth - 5;
    // Fewer than two slots means that a piston has already snapped in, so this grab no longer
    // starts the task.
    if (service().demonstration_due() || count<obj_pazl_el>() < 2) return;

    // exchange() sets the flag and returns its old value, so a second grab finds true and reports
    // nothing.
    if (!std::exchange(first<obj_svarka>()->send_ev, true)) report_level("start_match_plungers");
}

void obj_porshen::on_drop() { report_level("start_match_plungers", cat("fail_", ind)); }

void obj_porshen::on_snap() {
    if (service().demonstration_due()) return;

    if (!std::exchange(first<obj_svarka>()->send_s_ev, true)) report_level("start_match_plungers", "success_2");
}

void obj_porshen::let_go() {
    md = false;
    depth = loose_depth;
}

void obj_porshen::start_pumping() {
    // The loose pistons leave here; only the fixed one goes on to take the skeleton.
    if (ind != fixed) return destroy();

    position += {92, 48};
    scale.y = 0.9;
    set_sprite(piston_skeleton("porshni", "anim_lid_porsh"));
    skeleton().play("action_1");
}

void set_up_pistons() {
    const auto referee = create<obj_svarka>(obj_svarka::place, draw_crankcase);
    referee->open_lid({513, 285}, -850, piston_skeleton("krishka_1", "anim_lid_1"));

    create<obj_porshen>({425, 235}, obj_porshen::fixed)->fix();
    for (const Vec2 place : {Vec2{358, 260}, Vec2{498, 270}}) {
        create<obj_pazl_el>(place, service_picture("cvet_forcer_1", "gear_yelow_bg"), 1);
    }
    for (const int number : {1, 2}) create<obj_porshen>(obj_svarka::supply, number)->set_offered(number == 1);
}

}  // namespace corvantis
