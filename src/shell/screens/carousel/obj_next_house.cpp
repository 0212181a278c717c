/*
 * Suggests a house with a card and opens that house's preview, from a tap or, through
 * scr_show_prew, when the global preview flag is set. Both ways use offer_house, which offers the
 * preview for a tap at once. Where a NextHouseHost exists, the card announces itself to it and
 * leaves when its alarm fires; elsewhere no alarm is set.
 */
#include "shell/screens/carousel/obj_next_house.h"

#include "runtime/graphics/draw.h"
#include "runtime/world/queries.h"
#include "services/analytics/send_event.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/stages/houses.h"
#include "shell/kit/state/globals.h"
#include "shell/screens/carousel/next_house_host.h"
#include "shell/screens/carousel/obj_prewiew.h"

namespace corvantis {
namespace {

Ref<obj_prewiew> offer_house(int house, std::string cache_name) {
    const auto preview = create<obj_prewiew>({}, house, std::move(cache_name));
    preview->spr = loadSprite("menu/spr_btn_game_play_0.png", "spr_play_btn");
    preview->offer(obj_prewiew::Start::on_tap);
    return preview;
}

}  // namespace

void obj_next_house::on_create() {
    set_sprite(loadSprite("menu/fx_sun.json", "casino"));
    // Touches are tested against the house's picture, not the sun, which is the card's own sprite.
    set_mask(spr);
    if (const auto parade = first<NextHouseHost>()) {
        parade->on_card_shown(*this);
        set_alarm(leave_parade, seconds(10));
    }
}

void obj_next_house::on_alarm(int) {
    if (const auto parade = first<NextHouseHost>()) parade->on_card_gone();
    destroy();
}

void obj_next_house::on_action() {
    if (room() != rm_parade) send_event("sub_menu", "next_house");
    offer_house(chapter, cat("spr_prewiew", chapter));
}

void obj_next_house::on_draw() {
    draw_self();
    draw_sprite(spr, 0, placement());
}

void obj_next_house::on_destroy() {
    // Overriding on_destroy hides the base's version, which must still run to enable the other
    // buttons.
    obj_btn::on_destroy();
    // The card frees the picture it was constructed with, so whoever creates it hands that over.
    spr.free();
}

Sprite load_next_house_picture(int house, std::string_view cache_name) {
    const std::string name = get_name_chapter(house);
    return loadSprite(cat("menu/", name, "/next_house_", name, ".png"), cache_name);
}

void scr_show_prew() {
    // The flag is cleared even if no card is found, so a request is not kept for later.
    if (!std::exchange(global().preview, false)) return;

    Ref<obj_next_house> newest;
    for (obj_next_house& card : each<obj_next_house>()) newest = card;
    if (newest) offer_house(newest->chapter, "spr_prewiew")->report("enter");
}

}  // namespace corvantis
