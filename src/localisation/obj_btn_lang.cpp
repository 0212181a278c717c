/*
 * Shows one language and acts on a tap according to whether its voice is here. A ready voice is
 * switched to at once; an absent one is handed to lang_control as a download, which makes the
 * switch when it completes. The state is read once at creation, except for the network flag, which
 * lang_control refreshes.
 */
#include "localisation/obj_btn_lang.h"

#include <cmath>
#include "localisation/lang_control.h"
#include "localisation/languages.h"
#include "runtime/device/device.h"
#include "runtime/graphics/draw.h"
#include "runtime/world/queries.h"
#include "services/analytics/send_event.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/stages/houses.h"
#include "shell/kit/state/settings.h"
#include "shell/kit/windows/obj_dlg.h"

namespace corvantis {

std::string language_picture(std::string_view code) { return cat("lang/spr_lang_", code, ".png"); }

void obj_btn_lang::on_create() {
    btn_auto_align = false;
    set_sprite(loadSprite(language_picture(locale), "spr_lang_" + locale));
    mt_reach = language_reach;
    online = device().online();
    download = !voice_ready(locale);
    sel = locale == global().current_mod;
    // On a device whose language the game lacks, get_lang() gives "en", so the English button is
    // the one that blinks.
    blink = !language_chosen() && locale == get_lang(device().language());
}

void obj_btn_lang::on_action() {
    if (!download) return choose_at_once();
    // The device is asked again because the online field may be some seconds old.
    if (!device().online() || !start_download()) ins_dlg("no_inet");
}

void obj_btn_lang::choose_at_once() const {
    send_event("language_selection", "language_tap", locale);
    if (locale != global().current_mod) global().hello = true;
    if (metrica().first_time("first_enter"))
        send_event("before_menu", locale == "en" ? "is_english_1" : "is_english_0");
    switch_language(locale);
}

// While a parent is at hand, most of the absent houses come along with the voice.
bool obj_btn_lang::start_download() const {
    AssetGroups groups{voice_pack(locale), "garage", "transport", "background"};
    for (const std::string_view house : list_download) {
        const AssetGroups of_house{cat("chapter/", house), cat("map_menu/", house), cat("menu/", house)};
        if (!remote_assets().ready(of_house)) groups.insert(groups.end(), of_house.begin(), of_house.end());
    }
    const auto control = first<lang_control>();
    // Nothing is reported until the fetch is accepted, so a failed start does not use up the
    // first_enter mark.
    if (!control || !control->fetch(locale, groups)) return false;

    if (metrica().first_time("first_enter")) {
        send_event("before_menu", "is_english_0");
        send_event("before_menu", "download_start");
    }
    send_event("language_selection", "language_tap", locale);
    return true;
}

void obj_btn_lang::on_draw() {
    // Drawn before the picture, which then covers all but the halo's rim.
    if (blink) draw_halo();

    const bool out_of_reach = download && !online;
    const ShaderScope grey{out_of_reach ? Shader{shd_desaturateL{}} : Shader{}};
    const Placement badge{position + Vec2{80, 0}, scale};
    draw_self();
    if (download) {
        draw_sprite(loadSprite("lang/spr_download.png", "spr_download"), 0, badge);
    } else if (sel) {
        draw_sprite(loadSprite("lang/spr_check.png", "spr_sel"), 0, badge);
    }
    if (out_of_reach) draw_sprite(loadSprite("lang/spr_no_wifi.png", "wifi"), 0, {position, {0.7, 0.7}});
}

void obj_btn_lang::draw_halo() {
    hl_alpha += 0.06;
    // Taking 2 off, instead of going back to 0, keeps the overshoot: 2.04 becomes 0.04. The
    // opacity, the distance of the phase from 1, thus falls from 1 to 0 and rises again in about
    // 33 draws.
    if (hl_alpha > 2) hl_alpha -= 2;

    constexpr Colour hl_color = make_colour(192, 192, 192);
    const ShaderScope silhouette{shd_colf{}};
    for (const Vec2 offset : {Vec2{4, 4}, Vec2{4, -4}, Vec2{-4, 4}, Vec2{-4, -4}}) {
        draw_sprite(sprite(), 0, {position + offset, scale, 0, hl_color, std::abs(hl_alpha - 1)});
    }
}

}  // namespace corvantis
