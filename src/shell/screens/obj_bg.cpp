/*
 * Draws the backdrop of the current room, with an optional layer behind and another in front. One
 * persistent instance serves room after room: each room start clears the extra layers and then
 * loads what the room needs. The parade picks its picture by the current chapter, and the seasonal
 * house adds both layers there.
 */
#include "shell/screens/obj_bg.h"

#include "localisation/obj_download_lvl.h"
#include "runtime/device/device.h"
#include "runtime/graphics/draw.h"
#include "runtime/world/queries.h"
#include "services/parent_corner/parent_corner.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/stages/houses.h"
#include "shell/kit/state/globals.h"
#include "shell/kit/windows/obj_dlg.h"

namespace corvantis {
namespace {

Sprite load_background(std::string_view file, std::string_view name) {
    return loadSprite(cat("background/", file, ".png"), name);
}

Sprite parent_corner_backdrop() {
    return room_config() == ios_corner
               ? load_background("bg_parental", "rm7_3_2_parent_corner_paid_ios")
               : load_background("rm7_3_2_parent_corner_paid_bg", "rm7_3_2_parent_corner_paid_bg");
}

std::string_view parade_backdrop_file() {
    switch (global().cur_chapter) {
        // Wheat shows the plain backdrop for as long as an obj_download_lvl exists.
        case wheat: return exists<obj_download_lvl>() ? "parad_bg" : "parad_bg_wheat";
        case strawberry: return "parad_bg_strawberry";
        case corn: return "parad_bg_corn";
        case sunflower: return "parad_bg_sunflower";
        case citrus: return "parad_bg_oranges";
        case seasonal_house: return "parade_bg_newyear";
        default: return "parad_bg";
    }
}

}  // namespace

void obj_bg::on_create() {
    persistent = true;
    depth = usual_depth;
    position = room_centre();
}

void obj_bg::on_room_start() {
    // The instance outlives the room, so the parade's road and sky would otherwise still be drawn
    // in the next one.
    spr = spr_back = {};
    koef_y = 0;
    // The pause room hides the backdrop, and the wash needs it where it was when the game goes on.
    if (room() != rm_wash && room() != rm_pause) position.y = room_centre().y;
    load_backdrop();
}

void obj_bg::load_backdrop() {
    // A room without a case keeps the sprite of the room before it; only the extra layers are
    // gone.
    switch (room()) {
        case rm_puzzle: return set_sprite(load_background("puzzle_bg", "spr_bg_puzzle"));
        case rm_gas:
            spr = load_background("bg_front_gas", "spr_gas2");
            return set_sprite(load_background("gaz_station", "spr_bg_gas"));
        case rm_gm_racing:  // its sky hides the backdrop
        case rm_menu: return set_sprite(loadSprite("map_menu/main_menu_bg.png", "spr_bg_map"));
        case rm_menu_stage:
            return set_sprite(
                load_background("spr_bg_main_menu_" + get_name_chapter(global().cur_chapter), "spr_bg_stage"));
        case rm_langSel: return set_sprite(load_background("spr_parentalBack", "spr_bg1"));
        case rm_parental: return set_sprite(parent_corner_backdrop());
        case rm_parade: return load_parade_backdrop();
        default: return;
    }
}

void obj_bg::load_parade_backdrop() {
    set_sprite(load_background(parade_backdrop_file(), "spr_bg_parade"));
    if (global().cur_chapter != seasonal_house) return;

    spr = loadSprite("game_delivery/bg/road_1.png", "spr_bg_parade_ny_road");
    spr_back = loadSprite("game_delivery/bg/bg_delivery_sky_1.png", "spr_bg_parade_ny_nebo");
    // Moves the road down only when it is drawn: with the backdrop at y 384 the road is drawn at
    // 544, and position stays as it is.
    koef_y = 160;
}

void obj_bg::on_draw() {
    if (room() == rm_pause) return;

    // The order makes the layers: sky first, then the backdrop, then the front layer over both.
    draw_sprite(spr_back, 0, position);
    draw_self();
    draw_sprite(spr, 0, position + Vec2{0, koef_y});
}

void obj_bg::on_back_key() {
    // A frozen button or an open dialog blocks the question, so a second press of the key does not
    // stack another exit dialog on the first.
    if (room() == rm_menu && !exists<obj_btn>(&obj_btn::btn_frozen) && !exists<obj_dlg>()) ins_dlg("exit");
}

// The result of first is dereferenced unchecked, so call this only while a backdrop exists.
obj_bg& background() { return *first<obj_bg>(); }

}  // namespace corvantis
