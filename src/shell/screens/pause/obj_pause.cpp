/*
 * Carries a pause from the game's room to rm_pause and back. on_create takes the screenshot, makes
 * both itself and the room persistent and changes room; on_room_start then shows the buttons. A
 * choice is only stored in mode, and the return to goto_room triggers carry_out_choice, after
 * which the instance destroys itself. Going home takes a detour through the advert curtain first.
 */
#include "shell/screens/pause/obj_pause.h"

#include "runtime/graphics/draw.h"
#include "runtime/graphics/graphics.h"
#include "runtime/world/queries.h"
#include "services/adverts/mediation.h"
#include "services/analytics/send_event.h"
#include "shell/kit/display/room_change.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/sound_assets.h"
#include "shell/kit/stages/houses.h"
#include "shell/kit/state/settings.h"
#include "shell/kit/windows/house_preview.h"
#include "shell/kit/windows/obj_screen_locker.h"
#include "shell/screens/pause/pause_buttons.h"
#include "shell/screens/pause/pause_listener.h"

namespace corvantis {
namespace {

void report_endless_parade_restart(int house) {
    // True as soon as one house in free_build_cnt is incomplete.
    const bool joker = !std::ranges::all_of(free_build_cnt, house_complete);
    send_event(cat(house, "_endless_parade"), cat(joker, "_enter_", metrica().count("parade_enter")), "restart_lvl");
}

}  // namespace

void obj_pause::on_create() {
    set_sprite(loadSprite("menu/pause/spr_pause_frame_0.png", "spr_pause"));
    audio().pause_all();
    // Taken before the room change, while the last frame still shows the game.
    scr_sprite = graphics().last_frame_sprite();
    arm_house_previews(false);

    // Both are needed: the room has to survive being left, and this instance has to come along
    // into the pause room.
    persistent = world().room_persistent = true;
    global().room_pre = goto_room;
    global().room_next_ = rm_pause;
    room_goto(rm_pause);
}

void obj_pause::call_off() {
    // Undoes on_create while the room change is still pending. The screenshot and the house
    // previews are left to on_destroy.
    world().room_persistent = false;
    world().cancel_room_change();
    global().room_next_ = goto_room;
    audio().resume_all();
    destroy();
}

void obj_pause::on_room_end() {
    // This also runs when the game's room is left on the way in, and the screenshot is still
    // needed then.
    if (room() != rm_pause) return;

    scr_sprite.free();
    arm_house_previews(true);
}

void obj_pause::on_room_start() {
    if (room() != rm_pause && room() != goto_room) {
        // Something else has led on, so the paused game is over.
        world().forget_parked_room(goto_room);
        audio().resume_all();
        return destroy();
    }
    global().room_pre = rm_pause;
    if (room() == rm_pause) return show_buttons();

    // The room was kept only for the pause. Switched off before carry_out_choice, because retry
    // and home leave the room again at once.
    world().room_persistent = false;
    // These tunes go on after any choice; the other sounds resume only when the game itself does.
    for (const Sound tune : {Sound::actions_snd, Sound::actions_snd_ny, Sound::snd_parade_music}) audio().resume(tune);
    carry_out_choice();
    destroy();
}

void obj_pause::show_buttons() {
    create_at_depth<obj_screen_locker>({}, depth + 1, Callback{*this, dimmer_tapped});
    create<obj_pBack>(position + Vec2{-150, 160}, *this);
    create<obj_pRetry>(position + Vec2{0, 160}, *this);
    create<obj_pHome>(position + Vec2{150, 160}, *this);
}

void obj_pause::on_user_event(int event) {
    if (event == dimmer_tapped) return choose(Choice::back);

    // Any other event means that the advert is done, and the curtain may run on until it calls
    // on_curtain_opening.
    for (obj_inter_anim& curtain : each<obj_inter_anim>()) curtain.go_on();
}

void obj_pause::choose(Choice choice) {
    // The first choice stands: a stored mode or a drawn curtain turns later taps and the back key
    // away.
    if (room() != rm_pause || mode || exists<obj_inter_anim>()) return;
    if (choice == Choice::home) return start_going_home();

    if (choice == Choice::back) arm_house_previews(true);
    if (choice == Choice::retry) {
        if (goto_room == rm_parade && global().infinity_parade) report_endless_parade_restart(act_chapt);
        // Retry plays the house that was current when the pause began, even if cur_chapter has
        // changed since.
        global().cur_chapter = act_chapt;
    }
    return_to_game(choice);
}

void obj_pause::start_going_home() {
    global().remember_action.reset();
    global().infinity_parade = false;
    audio().stop(Sound::snd_nitro_boost);
    audio().stop(Sound::snd_race_coin);
    create<obj_inter_anim>(room_centre());
    set_alarm(ask_for_advert, 30);
}

void obj_pause::on_alarm(int) {
    // Without an advert the curtain runs on, and says when it is time to go.
    if (ads().request_interstitial({*this, advert_done}, seconds(10))) return_to_game(Choice::home);
}

void obj_pause::return_to_game(Choice choice) {
    // Both the advert request and the opening curtain can lead here; the second call must not
    // start another room change.
    if (mode) return;

    mode = choice;
    room_goto_ext(goto_room, Transition::fade, Sprites::keep);
}

void obj_pause::carry_out_choice() {
    if (mode == Choice::retry) {
        report_level("pause", "presed_BtnRestart");
        room_goto_ext(goto_room, Transition::fade, Sprites::keep);
    } else if (mode == Choice::home) {
        for (PauseListener& listener : each<PauseListener>()) listener.on_pause_home();
        report_level("pause", "presed_BtnHome");
        // Unlike the other room changes here, this one clears the sprites, as the game is left for
        // good.
        room_goto_ext(rm_menu_stage, Transition::fade, Sprites::clear);
    } else {
        // Also reached with no mode set, so a return to the game that nobody chose counts as going
        // back.
        report_level("pause", "presed_BtnBack");
        audio().resume_all();
        // resume_all has just brought this sound back too, and it is wanted only in the race.
        if (room() != rm_gm_racing) audio().stop(Sound::bip_bip_bip);
    }
}

void obj_pause::on_destroy() {
    // Covers the ways out that never left rm_pause, such as call_off.
    scr_sprite.free();
    arm_house_previews(true);
}

void obj_pause::on_draw() {
    // The screenshot is dimmed before the frame is drawn, so that the frame keeps its full
    // brightness.
    draw_sprite_stretched(scr_sprite, 0, camera());
    dim_screen();
    draw_self();
}

}  // namespace corvantis
