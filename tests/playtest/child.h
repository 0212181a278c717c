#pragma once

#include <functional>

#include "harness/headless_game.h"
#include "runtime/base/random.h"

namespace corvantis {

enum class Style {
    eager,   // acts at once
    idle,    // acts only after each hint
    monkey,  // presses everything for a while, then plays eagerly
};

// The scripted player. It may look at anything in the game, but it acts with its fingers only.
class Child {
public:
    Child(HeadlessGame& game, Style style, std::uint64_t seed) : game(game), style(style), random(seed) {}

    // Makes the next move in whatever room the game is in, and lets at least one frame pass.
    void play_on();

    // Plays on until it holds; false if it still does not after that many frames.
    bool play_until(const std::function<bool()>& holds, int limit = seconds(600));

    // One frame of pressing everything at once.
    void fidget();
    // The same without the first finger, and without letting the frame pass.
    void meddle();
    void let_go();
    void let_go_and_play_on();

    bool in_stage() const;    // in a mini-game of the stage that it heads for
    bool strayed() const;     // in another stage, or on its pause screen
    bool stage_done() const;  // its stage is saved as finished, and left behind

    // A room's player asks this when it has found something to do. An eager child always may; an idle one once for
    // each hint that has come and gone.
    bool take_turn();

    HeadlessGame& game;
    const Style style;

    // The stage that the child heads for when it finds itself in a menu.
    int house = 0;
    int stage = 0;

private:
    void watch_hints();
    void fidget_with(int finger);
    Vec2 tempting_point();

    Random random;
    bool hint_showing = false;
    bool hinted = false;
};

}  // namespace corvantis
