/*
 * Carries one load from its pallet to the vehicle. While a hook is set the load trails below it;
 * place() lets go of the hook and either sends the load along a path to the drop point or starts a
 * landing that shrinks and turns it. Flags choose the state in a fixed order: leaving, in
 * position, hanging, waiting. The end step then drives the landing or limits the height.
 */
#include "minigames/loading_race_parade/loading/obj_gruz.h"

#include "minigames/loading_race_parade/loading/obj_car_load.h"
#include "minigames/loading_race_parade/loading/obj_load.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/sound/snd.h"
#include "shell/kit/support/instances.h"

namespace corvantis {
namespace {

constexpr double pallet_top = 540;
constexpr double lowest_y = 490;
constexpr double slack_sling = 170;
constexpr double settling_speed = 10;
constexpr double landing_frames = 9;
constexpr double emptied_frame = 79;
constexpr double fade_out = 0.1;

}  // namespace

void obj_gruz::on_create() {
    load_picture();
    // Lifts a tall picture until it stands on the pallet: a bottom edge at 560 moves up by 20, one
    // at 540 or higher stays.
    position.y -= std::max(0.0, box().bottom - pallet_top);
    start_position = position;
}

void obj_gruz::load_picture() {
    std::string file = cat(cargo.name, ".png");
    if (cargo.name.starts_with("box_manure_")) file = "box.json";
    if (cargo.name == "bag_1") {
        file = "bag.json";
        set_scale(0.8);
    }
    set_sprite(loadSprite("game_load/load_gruz/" + file, cat("load_gruz_spr", cargo.name)));
    if (skeleton()) skeleton().play("idle");
}

Vec2 obj_gruz::drop_point() const { return yard->vehicle().point.at(gruz_idd); }

void obj_gruz::hang_on(Instance& crane_hook) {
    hook = crane_hook;
    depth = crane_hook.depth;
}

void obj_gruz::place() {
    in_position = true;
    hook = {};
    // A smaller depth is further in front. One layer ahead of the vehicle still leaves the load
    // behind the hook, which stands two ahead.
    if (!cargo.animated) depth = yard->vehicle().depth - 1;
    snd(Sound::snap_in);
    if (yard->vehicle().ts.stowage == Stowage::anim_gruz) {
        move_to(drop_point(), settling_speed);
    } else {
        land_on_vehicle();
    }
    yard->item_placed();
}

// A load that stays in sight shrinks to the vehicle's size, turns and settles on the very place where the vehicle
// then shows it, so that nothing jumps when it becomes a part of the vehicle.
void obj_gruz::land_on_vehicle() {
    const Rect own = box();
    const Rect stowed = yard->vehicle().stowed_box(cargo.name, gruz_idd);
    // Without both boxes there are no centres to match, so the load just glides to the drop point
    // and on_path_end() destroys it.
    if (own.empty() || stowed.empty()) return move_to(drop_point(), settling_speed);

    const OnBoard riding = on_board(cargo.name);
    const Vec2 off_centre = own.centre() - position;
    // The picture's centre may lie away from its position, and that offset shrinks with the scale.
    // A centre 40 to the right at scale 0.5 puts the target 20 left of the stowed centre.
    const Vec2 target = stowed.centre() - off_centre * riding.scale;
    landing = Landing{position, target, scale.x, scale.x * riding.scale, riding.turn};
}

void obj_gruz::follow_landing() {
    ++landing->frames;
    const double done = std::min(1.0, landing->frames / landing_frames);
    position = lerp(landing->from, landing->target, done);
    set_scale(std::lerp(landing->from_scale, landing->scale, done));
    angle = landing->turn * done;
    // The ninth frame gives 9 / 9.0, exactly 1, so the comparison is certain to be met.
    if (done == 1) destroy();
}

void obj_gruz::leave() {
    visible = false;
    leaving = true;
}

void obj_gruz::on_step() {
    if (leaving) {
        position.x = std::lerp(position.x, 2500, 0.3);
    } else if (in_position) {
        settle();
    } else if (hook) {
        // The load keeps right under the hook sideways, but in height it closes 90% of the gap
        // each step, which gives a slight swing up and down.
        position = {hook->position.x, std::lerp(position.y, hook->position.y + slack_sling, 0.9)};
    } else {
        corvantis::start_position(*this);
    }
}

void obj_gruz::settle() {
    // What is poured out must fall behind the vehicle's side.
    if (frame() >= 5 && frame() <= 8) depth = yard->vehicle().depth + 2;
    if (!emptied) return;

    alpha -= fade_out;
    if (reached(fade_out, alpha)) destroy();
}

void obj_gruz::on_path_end() {
    if (yard->vehicle().ts.stowage != Stowage::anim_gruz) return destroy();

    snd(Sound::cargo_unpacked);
    skeleton().play("action");
}

void obj_gruz::on_animation_end() {
    // The idle animation ends here too and must not count as emptying.
    if (!skeleton().playing("action")) return;

    frame_speed = 0;
    set_frame(emptied_frame);
    emptied = true;
    // on_destroy() calls stow() again once the load has faded, so stow() has to accept the same
    // load twice.
    yard->vehicle().stow(cargo.name, gruz_idd);
}

void obj_gruz::on_end_step() {
    if (landing) return follow_landing();
    if (hook) position.y = std::max(position.y, hook->position.y + shortest_sling);
    // Applied last, so it wins over the sling: with the hook at 350 the sling asks for 500, and
    // the load stays at 490.
    position.y = std::min(position.y, lowest_y);
}

void obj_gruz::on_destroy() { yard->vehicle().stow(cargo.name, gruz_idd); }

}  // namespace corvantis
