/*
 * Brings a hand to the matching pistol, then either drags that pistol to the tank, giving it a new
 * place every step, or has it drawn on top for a second and leaves.
 */
#include "minigames/assembly_fuel/fuel/obj_color_fuel_help.h"

#include "minigames/assembly_fuel/fuel/obj_fuel_pistol.h"
#include "minigames/common/mini_game.h"
#include "runtime/world/queries.h"
#include "shell/kit/display/sprite_cache.h"

namespace corvantis {

void obj_color_fuel_help::on_create() {
    DragHand::on_create();
    if (!demonstrates()) set_sprite(builtin_sprite("spr_hand_tap"));

    // Noted before destroy(), so that on_destroy() does not take the pistol out of the child's
    // hand.
    destr_by_md = exists<obj_fuel_pistol>(&obj_fuel_pistol::md);
    if (destr_by_md) destroy();
}

void obj_color_fuel_help::on_alarm(int alarm) {
    if (alarm == leave) return destroy();

    set_frame(closed_hand);
    if (demonstrates()) {
        move_to(idd->bak_pos, hand_speed);
    } else {
        idd->ned_draw = true;
        set_alarm(leave, seconds(1));
    }
}

void obj_color_fuel_help::on_step() {
    if (demonstrates()) idd->hold_at(position);
}

void obj_color_fuel_help::on_destroy() {
    if (!destr_by_md) {
        for (obj_fuel_pistol& pistol : each<obj_fuel_pistol>()) pistol.let_go();
    }
    station->restart_hint_timer();
}

}  // namespace corvantis
