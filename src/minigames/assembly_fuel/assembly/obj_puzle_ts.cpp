/*
 * Places the vehicle and its contour over the lift, then takes the scene through three phases:
 * assembling, sinking and driving. During assembly the contour is drawn and the animation stands
 * still. lower_lift starts the sinking, in which the loose-standing pieces represent the vehicle;
 * at the bottom they are destroyed and the animated vehicle takes their place. The end of its
 * animation opens the next room.
 */
#include "minigames/assembly_fuel/assembly/obj_puzle_ts.h"

#include "minigames/assembly_fuel/assembly/get_anim_tran_pos.h"
#include "minigames/assembly_fuel/assembly/obj_puzle_part.h"
#include "minigames/assembly_fuel/assembly/puzzle_tables.h"
#include "minigames/common/vehicle.h"
#include "runtime/graphics/draw.h"
#include "runtime/world/queries.h"
#include "shell/kit/display/room_change.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/sound/snd.h"
#include "shell/kit/stages/stage_tables.h"
#include "shell/kit/state/globals.h"

namespace corvantis {
namespace {

constexpr Vec2 wished_place{630, 500};
constexpr Vec2 contour_limit{950, 495};  // for its right and bottom edges
constexpr Vec2 middle_of_garage{600, 330};

constexpr Vec2 lift_place{625, 486};
constexpr Rect above_floor{0, 0, 1024, 542};
constexpr Vec2 sink_step{0, 2.5};
constexpr double lift_travel = 33;

}  // namespace

void obj_puzle_ts::on_create() {
    depth = 1;
    spr_lift = loadSprite("game_puzzle/puzzle_lift.png", "spr_lift");
    set_sprite(get_garage_anim(transport));
    frame_speed = 0;
    hide_cargo(skeleton());
    hide_stock_items(skeleton());
    stand_on_lift();
    // Settled on creation; leave_for_next_room relies on this answer later.
    race_cheker = get_race_setup() == RaceSetup::follows;
}

void obj_puzle_ts::stand_on_lift() {
    // Measured from the stand-in for a lost contour, some slots would lie out of reach.
    if (contour == spr_gear()) {
        position = anchor = middle_of_garage;
        return;
    }
    const Rect reach = contour.box().moved(wished_place);
    // Only an overshoot counts: a contour reaching to (1000, 480) is moved 50 to the left and not
    // upwards.
    const Vec2 excess{std::max(0.0, reach.right - contour_limit.x), std::max(0.0, reach.bottom - contour_limit.y)};
    const PuzzleFit fit = get_puzzle_fit(transport);

    position = wished_place - excess + fit.shift;
    // The corner is measured with the vehicle at (512, 288), where the controller creates it, so
    // the distance it has moved since is added. The slots are laid out from this anchor.
    anchor = get_anim_tran_pos(sprite(), contour) + contour.origin() + position - start_position + fit.contour_shift;
}

void obj_puzle_ts::lower_lift() {
    phase = Phase::sinking;
    snd(Sound::gc_platform_down);
}

void obj_puzle_ts::on_step() {
    if (phase != Phase::sinking) return;

    // The pieces are separate objects and have to sink in step with the lift. At 2.5 a step, the
    // travel of 33 is reached in the 14th.
    for (obj_puzle_part& piece : each<obj_puzle_part>()) piece.position += sink_step;
    position += sink_step;
    sunk += sink_step.y;
    if (sunk >= lift_travel) start_engine();
}

void obj_puzle_ts::start_engine() {
    phase = Phase::driving;
    audio().stop(Sound::gc_platform_down);
    destroy_all<obj_puzle_part>();
    frame_speed = 1;
    play_engine_start(transport);
    skeleton().play("action");
}

void obj_puzle_ts::on_animation_end() {
    // An animation that ends before the drive must not close the room.
    if (phase != Phase::driving) return;

    destroy();
    report_level("exit");
    leave_for_next_room();
}

void obj_puzle_ts::leave_for_next_room() const {
    Room next = rm_gas;
    // This stage is asked for first, so it goes to its own room even when a race would follow.
    if (stage_is(citrus, 8)) {
        next = rm_action_lvl;
    } else if (race_cheker) {
        global().remember_room = rm_action_lvl;
        next = rm_gm_racing;
    }
    room_goto_ext(next, Transition::slide, Sprites::clear);
}

void obj_puzle_ts::on_draw() {
    {
        // Whatever sinks below 542 is cut off, so the lift seems to go into the floor.
        const ShaderScope into_the_floor{shd_rectCutOut{above_floor}};
        draw_sprite(spr_lift, 0, lift_place + Vec2{0, sunk});
    }
    if (phase == Phase::assembling) {
        const double scl = get_puzzle_fit(transport).scale;
        draw_sprite(contour, 0, Placement{anchor, {scl, scl}});
    } else if (phase == Phase::driving) {
        draw_self();
    }
}

}  // namespace corvantis
