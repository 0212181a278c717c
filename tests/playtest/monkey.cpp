/*
 * Alternates between wild pressing, proper play under disturbance and calm play, and reports
 * whether the child can still get on. play_until() picks the next spell by chance, and come_back()
 * is both the way home from a strange room and the proof that there is one.
 */
#include "playtest/monkey.h"

#include "playtest/players/players.h"
#include "runtime/base/clock.h"
#include "runtime/device/overlay.h"
#include "runtime/world/queries.h"
#include "shell/kit/state/globals.h"
#include "shell/screens/pause/pause_buttons.h"

namespace corvantis {
namespace {

constexpr int longest_spell = seconds(4);
constexpr int longest_stroll = seconds(20);
constexpr int spells_between_calms = 30;
constexpr int longest_room = seconds(400);

}  // namespace

bool Monkey::play_until(const std::function<bool()>& holds, int frames) {
    const std::int64_t last_frame = game_clock().frame() + frames;
    // Checked within the spells too, so that a long one stops soon after the time is up.
    const auto done = [&] { return holds() || game_clock().frame() >= last_frame; };

    while (!done()) {
        if (!child.in_stage() && room() != rm_pause) {
            roam(random.integer(1, longest_stroll));
            if (!come_back()) return false;
        } else if (random.integer(1, spells_between_calms) == 1) {
            if (!come_back()) return false;
            // The calm child has to get out of this very room in time, which shows that the
            // pressing has not blocked it.
            if (!child.play_until([here = room()] { return room() != here; }, longest_room)) return false;
        } else if (random.integer(1, 3) > 1) {
            for (int left = random.integer(1, longest_spell); left > 0 && !done(); --left) child.fidget();
        } else {
            play_with_meddling(done, random.integer(1, longest_spell));
        }
    }
    // Running out of frames is no failure as long as the child can still find its way back.
    return holds() || come_back();
}

void Monkey::roam(int frames) {
    for (; frames > 0; --frames) child.fidget();
}

bool Monkey::come_back() {
    child.let_go();
    for (int moves = 0; moves < longest_room; ++moves) {
        if (child.in_stage() || child.stage_done()) return true;

        if (!child.strayed() || Overlays::current().hold_game()) {
            child.play_on();
        } else if (const auto home = first<obj_pHome>()) {
            child.game.tap(home->position);
        } else {
            // Where there is no pausing, the way out is to play on.
            child.game.hit_key(Key::back);
            // Gives the pause screen a second to open before judging that there is none.
            child.game.step(seconds(1));
            if (room() != rm_pause && child.strayed()) child.play_on();
        }
    }
    return false;
}

void Monkey::play_with_meddling(const std::function<bool()>& holds, int frames) {
    child.game.finger_up();
    child.game.before_step = [this] { child.meddle(); };
    child.play_until(holds, frames);
    // The hook must go, or the other fingers would keep meddling in the calm spells.
    child.game.before_step = {};
}

}  // namespace corvantis
