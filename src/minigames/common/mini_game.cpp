/*
 * Runs a game's idle timer and the room's sound session. The alarm leads to on_hint_timer and the
 * user event to show_hint, both supplied by the derived game.
 */
#include "minigames/common/mini_game.h"

#include "runtime/device/device.h"
#include "runtime/world/world.h"
#include "shell/kit/sound/snd.h"
#include "shell/kit/state/globals.h"

namespace corvantis {

void MiniGame::restart_hint_timer() { set_hint_timer(seconds(global().help_timer)); }

void MiniGame::on_user_event(int event) {
    if (event == show_hint_event) show_hint();
}

void MiniGame::release_all_if_suspended() {
    if (device().suspended()) release_all();
}

void MiniGame::on_create() { ss_start(); }

void MiniGame::on_alarm(int alarm) {
    if (alarm != hint_alarm) return;

    // Cleared first, because a hint such as RidingHand destroys itself on creation while this flag
    // is set.
    global().help_destr = false;
    on_hint_timer();
}

void MiniGame::on_room_start() {
    if (back_from_pause()) on_back_from_pause();
}

void MiniGame::on_room_end() {
    // A persistent room is only paused, so its sounds and the game's objects are kept.
    if (room_persistent()) return;

    ss_stop();
    on_game_left();
}

void child_acted() { global().help_destr = true; }

}  // namespace corvantis
