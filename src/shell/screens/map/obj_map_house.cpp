#include "shell/screens/map/obj_map_house.h"

#include "localisation/obj_download_lvl.h"
#include "runtime/device/device.h"
#include "runtime/files/files.h"
#include "runtime/graphics/draw.h"
#include "runtime/world/queries.h"
#include "services/analytics/send_event.h"
#include "shell/kit/display/room_change.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/display/view.h"
#include "shell/kit/stages/houses.h"
#include "shell/kit/state/settings.h"
#include "shell/kit/support/debug_log.h"
#include "shell/kit/windows/obj_dlg.h"
#include "shell/screens/map/obj_cam_controller.h"

namespace corvantis {

void obj_map_house::on_create() {
    btn_auto_align = false;
    depth = -10;
    badge = loadSprite("lang/spr_download.png", "spr_download");
    download = house_present(ind);
    load_picture();
}

void obj_map_house::load_picture() {
    const std::string name = get_name_chapter(ind);
    if (house_complete(ind)) {
        // The picture is as large as the room, with the house at its slot.
        set_sprite(loadSprite(cat("map_menu/", name, "_finall.png"), cat("spr_house_final_", ind)));
        // A damaged one is grey from corner to corner, and would take every tap on the map.
        const Vec2 inset{1, 1};
        const Rect whole = sprite().bounds();
        if (sprite().covers(whole.top_left() + inset, 0, 0) &&
            sprite().covers(Vec2{whole.right, whole.bottom} - inset, 0, 0)) {
            set_sprite(spr_gear());
        }
        if (sprite() != spr_gear()) position = room_centre();
        return;
    }

    // The card of an absent house that is not there, or is damaged, has a built-in replacement. One that is not there
    // is not even asked for: it comes with the house.
    const std::string card = cat(name, "/g_", get_progress(ind), ".png");
    const std::string cache_name = cat("spr_house_", ind);
    if (download || files().exists("menu/new_card/" + card))
        set_sprite(loadSprite("menu/new_card/" + card, cache_name));
    if (!download && (!sprite() || sprite() == spr_gear())) {
        dlog(*this, "the house is absent: showing its built-in card");
        set_sprite(loadSprite("map_menu/" + card, cache_name));
    }
}

void obj_map_house::on_press() { global().remember_chapt = ind; }

void obj_map_house::on_click() {
    if (!exists<obj_cam_controller>(&obj_cam_controller::scroll) && !modal_window_open()) start_pulse();
}

void obj_map_house::on_action() {
    report_choice();
    global().cur_chapter = ind;

    if (download) {
        enter();
    } else if (device().online()) {
        create<obj_download_lvl>(view().centre(), ind);
    } else {
        ins_dlg("no_inet");
    }
}

void obj_map_house::report_choice() const {
    if (metrica().first_time("first_action_menu", Store::Absent::long_past)) {
        send_event("1st_main_menu", "first_action", "btn_house", ind);
    }
    if (metrica().first_time("first_choise")) {
        send_event("main_menu", "first_choise", ind);
    } else {
        send_event("main_menu", "action", "btn_house", ind);
    }
}

void obj_map_house::enter() const {
    const int progress = get_progress(ind);
    if (progress >= get_stages_cnt(ind) - 1) return room_goto_ext(rm_menu_stage, Transition::fade, Sprites::keep);

    global().cur_stage = progress;
    room_goto_ext(rm_puzzle, Transition::fade, Sprites::keep);
}

void obj_map_house::on_draw() {
    // A room-sized picture must pulse about its house, not about the room's centre.
    Placement shown = placement();
    shown.position = start_position + scaled(position - start_position, scale);

    const ShaderScope grey_if_absent{download ? Shader{} : shd_desaturateL{}};
    draw_sprite(sprite(), 0, shown);
    if (!download) draw_sprite(badge, 0, {start_position, scale});
}

}  // namespace corvantis
