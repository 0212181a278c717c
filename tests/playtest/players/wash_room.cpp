/*
 * Plays both halves of the wash room, the washing and the servicing, one tool at a time. Each half
 * looks for a tool that is free to be taken, waits while a hint is demonstrating, and then makes a
 * single gesture with the finger. Nothing is remembered between calls: how far the work has come
 * is read from the tools, the spots and the vehicle's points.
 */
#include "minigames/action_wash_service/service/antifreeze/obj_maslenka_front.h"
#include "minigames/action_wash_service/service/bolts/obj_gaikovert_down.h"
#include "minigames/action_wash_service/service/bolts/obj_screw.h"
#include "minigames/action_wash_service/service/cleaning/obj_maslo.h"
#include "minigames/action_wash_service/service/cleaning/obj_service_cleaner.h"
#include "minigames/action_wash_service/service/cleaning/obj_service_pistole.h"
#include "minigames/action_wash_service/service/puzzle/engine_piece.h"
#include "minigames/action_wash_service/service/puzzle/obj_pazl_el.h"
#include "minigames/action_wash_service/service/service_tool.h"
#include "minigames/action_wash_service/service/wires/obj_amobus_wire.h"
#include "minigames/action_wash_service/wash/obj_gwash_pistol.h"
#include "minigames/action_wash_service/wash/obj_shetka.h"
#include "minigames/action_wash_service/wash/obj_wash_controll.h"
#include "minigames/action_wash_service/wash/obj_wash_ts.h"
#include "minigames/action_wash_service/wash/wash_tool.h"
#include "playtest/players/players.h"
#include "runtime/world/queries.h"

namespace corvantis {
namespace {

// Looks at the points within 50 of the height and wants fewer than an eighth unmarked: 1 of 16
// passes (8 < 16), 2 of 16 do not (16 < 16). A height with no points counts as not soaped, so it
// is swept.
bool soaped_at(double y) {
    int dirty = 0;
    int all = 0;
    for (const auto& point : washed_vehicle().points()) {
        if (std::abs(point.position.y - y) > 50) continue;

        ++all;
        if (!point.marked) ++dirty;
    }
    return all > 0 && dirty * 8 < all;
}

// In loose sweeps from the top down, leaving out what an earlier go has covered.
void soap(HeadlessGame& game, const Ref<obj_gwash_pistol>& gun) {
    // The furthest the finger moves in a frame. A sweep ends within this distance of its goal, or
    // at once when the gun is gone or let go.
    constexpr double speed = 12;
    const auto sweep_to = [&](Vec2 end) {
        while (gun && gun->md && distance(finger_position(0), end) > speed) {
            game.finger_move(finger_position(0) + polar(speed, direction(finger_position(0), end)));
            game.step();
        }
    };
    game.finger_down(gun->position);
    game.step();
    double from = 880;
    double to = 260;
    for (const double y : {150, 250, 350, 450}) {
        if (!gun || soaped_at(y)) continue;

        sweep_to({from, y});
        sweep_to({to, y});
        // Swapped only after a row that was swept, so the next one starts on the side where the
        // finger already is.
        std::swap(from, to);
    }
    game.finger_up();
}

void push_brush(HeadlessGame& game, const obj_shetka& brush) {
    // The brush is pushed right when rinsing and left otherwise, at its own height.
    const Vec2 end{brush.rinsing() ? 900.0 : 10.0, brush.position.y};
    game.finger_down(brush.position);
    game.step();
    game.slide(end, 12);
    game.step(10);
    game.finger_up();
}

void play_wash(Child& child) {
    const auto tool = first<WashTool>([](const WashTool& each) { return !each.busy && !each.md && !each.on_path(); });
    if (!tool || exists<Hint>(&Hint::demonstrates) || !child.take_turn()) return;

    if (const auto gun = tool.as<obj_gwash_pistol>()) return soap(child.game, gun);
    // A wash tool that is not the pistol is taken to be the brush.
    push_brush(child.game, *tool.as<obj_shetka>());
}

// To and fro over the nearest spot, with the tool's working end `reach` to its left.
void rub(HeadlessGame& game, const ServiceTool& tool, double reach) {
    const auto spot = nearest<obj_maslo>(tool.position);
    // The tool is held `reach` to the right of the spot so that its working end lies on it: for a
    // spot at x 300 and a reach of 80, the finger circles x 380. With no spot left it rubs around
    // a fixed place.
    const Vec2 centre = (spot ? spot->position : Vec2{100, 300}) + Vec2{reach, 0};
    game.finger_down(tool.position);
    game.step();
    for (const Vec2 offset : {Vec2{40, -40}, Vec2{-40, -40}, Vec2{-40, 40}, Vec2{40, 40}})
        game.slide(centre + offset, 15);
    game.finger_up();
}

// Where the tool has to be dropped, by its kind; one that matches none of the tests goes to the
// filler.
Vec2 target_of(const Ref<ServiceTool>& tool) {
    if (const auto plug = tool.as<obj_amobus_wire>()) return plug->point_b;
    if (tool.as<EnginePiece>()) return nearest<obj_pazl_el>(tool->position)->position;
    if (tool.as<obj_gaikovert_down>()) return first<obj_screw>()->position;
    return obj_maslenka_front::filler;
}

void play_service(Child& child) {
    const auto tool = first<ServiceTool>([](const ServiceTool& each) {
        // A tool that moved by a pixel or more since the last frame may still be gliding, and a
        // finger put at its position could miss it.
        const bool at_rest = distance(each.position, each.previous_position) < 1;
        return each.needs_hint() && each.mt_enable && !each.occupied() && at_rest && !each.skeleton();
    });
    // The turn is asked for last, so only when there is a tool in view to use it on.
    if (!tool || !camera().contains(tool->position) || exists<Hint>(&Hint::demonstrates) || !child.take_turn()) return;

    if (tool.as<obj_service_pistole>()) return rub(child.game, *tool, obj_service_pistole::jet_reach);
    if (tool.as<obj_service_cleaner>()) return rub(child.game, *tool, 0);
    child.game.drag(tool->position, target_of(tool), 20);
}

}  // namespace

// Both halves share one room number, so the controller's presence tells them apart.
void play_wash_room(Child& child) { exists<obj_wash_controll>() ? play_wash(child) : play_service(child); }

}  // namespace corvantis
