/*
 * Offers developers a shortcut into any cargo loading: a short-lived object walks the houses and
 * leaves a grid of buttons, and each button writes its house and stage to the globals that the
 * loading room is entered with.
 */
#include "devtools/menus/obj_load_dev.h"

#include "devtools/developer_drawing.h"
#include "devtools/menus/obj_btn_dev.h"
#include "runtime/world/world.h"
#include "shell/kit/display/room_change.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/stages/houses.h"
#include "shell/kit/stages/stage_rows.h"
#include "shell/kit/state/globals.h"

namespace corvantis {

void obj_load_dev::on_create() {
    destroy();
    int placed = 0;
    for (const int house : house_list) {
        for (int stage = 0; stage < get_stages_cnt(house); ++stage) {
            if (house_rows[house].stages[stage].cargo == StageCargo::none) continue;

            // The counter moves only when a button is placed, so skipped stages leave no holes:
            // stages 0 and 2 take cells 0 and 1.
            create<obj_load_dev_btn>(grid_place({70, 0}, {150, 70}, 4, placed++), house, stage);
        }
    }
}

void obj_load_dev_btn::on_create() {
    btn_auto_align = false;
    set_sprite(builtin_sprite("spr_btn_dev"));
    set_scale(0.7);
}

void obj_load_dev_btn::on_action() {
    global().cur_chapter = chapt_set;
    global().cur_stage = stage_set;
    room_goto_ext(rm_load, Transition::slide, Sprites::clear);
}

void obj_load_dev_btn::on_draw() {
    draw_self();
    draw_label(position, cat(chapt_set, " ", stage_set), colours::black);
}

}  // namespace corvantis
