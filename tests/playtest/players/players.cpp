/*
 * Decides which player acts now by testing what lies over the room before the room itself and
 * returning at the first match, so one call makes one choice.
 */
#include "playtest/players/players.h"

#include "platform/adverts.h"
#include "runtime/world/queries.h"
#include "services/gate/obj_captcha.h"
#include "shell/kit/windows/obj_btn.h"
#include "shell/kit/windows/obj_dlg.h"

namespace corvantis {

void play_room(Child& child) {
    if (const auto cross = adverts().interstitial_cross()) return close_interstitial(child, *cross);
    // Nothing is pressed while buttons are frozen; a later call looks again.
    if (exists<obj_btn>(&obj_btn::btn_frozen)) return;
    // Tested before the windows below, so that Back is not pressed in the language room even when
    // a dialog is up there.
    if (room() == rm_langSel) return play_language_room(child);
    if (exists<obj_dlg>() || exists<obj_captcha>()) return child.game.hit_key(Key::back);

    switch (room()) {
        case rm_start: return;
        case rm_menu: return play_map(child);
        case rm_menu_stage: return play_carousel(child);
        case rm_pause: return play_pause(child);
        case rm_puzzle: return play_assembly(child);
        case rm_gas: return play_fuel_station(child);
        case rm_load: return play_loading(child);
        case rm_parade: return play_parade(child);
        case rm_gm_racing: return play_race(child);
        case rm_action_lvl: return play_field_scene(child);
        case rm_wash: return play_wash_room(child);
        case rm_parental: return child.game.hit_key(Key::back);
        case rm_age_input: return play_age_room(child);

        default: return;
    }
}

}  // namespace corvantis
