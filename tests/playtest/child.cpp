/*
 * Plays the game through keys and fingers, one move at a time. play_on() notes the hints, closes
 * an overlay or hands over to the player of the current room, and then steps the game;
 * play_until() repeats that. fidget() and meddle() press at random instead, and the stage checks
 * compare the current room with the house and stage that the child heads for.
 */
#include "playtest/child.h"

#include "playtest/players/players.h"
#include "runtime/base/clock.h"
#include "runtime/device/input.h"
#include "runtime/device/overlay.h"
#include "runtime/world/queries.h"
#include "shell/kit/display/obj_swap_room.h"
#include "shell/kit/state/settings.h"
#include "shell/kit/support/maths.h"
#include "shell/kit/touch/mtObj.h"
#include "shell/kit/windows/curtain.h"
#include "shell/screens/hints/hint.h"
#include "shell/screens/pause/obj_PauseBtn.h"

namespace corvantis {
namespace {

bool in_mini_game() {
    return any_equals(room(), rm_puzzle, rm_gas, rm_load, rm_gm_racing, rm_action_lvl, rm_wash, rm_parade);
}

bool is_current(int house, int stage) { return global().cur_chapter == house && global().cur_stage == stage; }

}  // namespace

void Child::play_on() {
    watch_hints();
    if (Overlays::current().hold_game()) {
        game.hit_key(Key::back);
    } else if (!exists<obj_swap_room>() && !exists<Curtain>()) {
        play_room(*this);
    }
    // A frame passes even when no move was made, so waiting for a curtain or a room change gets
    // somewhere.
    game.step();
}

bool Child::play_until(const std::function<bool()>& holds, int limit) {
    // Moves are counted too, since the clock stands still under an advert.
    const std::int64_t last_frame = game_clock().frame() + limit;
    for (int moves = 0; moves < limit && game_clock().frame() < last_frame && !holds(); ++moves) play_on();
    return holds();
}

void Child::watch_hints() {
    const bool showing = exists<Hint>([](const Hint& hand) { return !hand.demonstrates(); });
    // A hint that showed last time and is gone now earns a turn, which lasts until take_turn()
    // spends it or another hint appears. This has to come before hint_showing is overwritten.
    hinted = !showing && (hinted || hint_showing);
    hint_showing = showing;
}

// For an idle child asking uses the turn up, so callers ask last, once they know their move.
bool Child::take_turn() { return style != Style::idle || std::exchange(hinted, false); }

void Child::fidget() {
    fidget_with(0);
    meddle();
    if (random.integer(1, 300) == 1) game.suspend_and_resume();
    game.step();
}

void Child::meddle() {
    for (int finger = 1; finger < finger_count; ++finger) fidget_with(finger);

    if (random.integer(1, 400) == 1) {
        game.key_down(Key::back);
        game.key_up(Key::back);
    }
}

void Child::let_go() {
    for (int finger = 0; finger < finger_count; ++finger) game.finger_up(finger);
    game.step();
}

void Child::let_go_and_play_on() {
    let_go();
    play_on();
}

bool Child::in_stage() const { return in_mini_game() && is_current(house, stage); }

bool Child::strayed() const { return (in_mini_game() || room() == rm_pause) && !is_current(house, stage); }

bool Child::stage_done() const {
    // The pause screen of its own stage does not count as left behind.
    const bool left_behind = strayed() || !(in_mini_game() || room() == rm_pause);
    return left_behind && get_progress(house) > stage;
}

void Child::fidget_with(int finger) {
    // The range widens with the finger, so higher ones press less often: 2 in 12 for finger 0, 2
    // in 24 for finger 1. Letting go stays at 1 in 12, as 1 + finger grows along with it.
    const int whim = random.integer(1, 12 + 12 * finger);
    if (!input().finger(finger).held) {
        if (whim <= 2) game.finger_down(tempting_point(), finger);
    } else if (whim <= 1 + finger) {
        game.finger_up(finger);
    } else if (whim <= 8) {
        game.finger_move(lerp(finger_position(finger), tempting_point(), random.real(0, 1)), finger);
    }
}

// Half the time something that can be touched, otherwise anywhere. In many rooms the pause button is all there is to
// touch, and it would keep the child on the pause screen.
Vec2 Child::tempting_point() {
    std::vector<Rect> places;
    for (const mtObj& target : each<mtObj>()) {
        if (dynamic_cast<const obj_PauseBtn*>(&target)) continue;
        if (target.visible && target.box().overlaps(camera())) places.push_back(target.box());
    }
    // With no places this is -1, and the test below then avoids drawing from an empty range.
    const int last = static_cast<int>(places.size()) - 1;
    const Rect place = last >= 0 && random.integer(0, 1) == 0 ? places[random.integer(0, last)] : camera();
    return {std::clamp(random.real(place.left, place.right), camera().left, camera().right),
            std::clamp(random.real(place.top, place.bottom), camera().top, camera().bottom)};
}

}  // namespace corvantis
