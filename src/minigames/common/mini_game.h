#pragma once

#include "services/analytics/send_event.h"
#include "shell/kit/touch/mtObj.h"

namespace corvantis {

// The base of every mini-game's controller: the room's sound session and the idle timer that brings the hints.
// A controller that overrides one of the events below calls this class's too.
class MiniGame : public mtObj {
public:
    // For the callback of a hint phrase, so that the hand follows it: snd_lfplay(phrase, then_show_hint()).
    static constexpr int show_hint_event = 14;
    Callback then_show_hint() { return {*this, show_hint_event}; }

    void restart_hint_timer();
    void set_hint_timer(int frames) { set_alarm(hint_alarm, frames); }
    void stop_hint_timer() { cancel_alarm(hint_alarm); }

    void on_user_event(int event) override;

protected:
    explicit MiniGame(int hint_alarm) : hint_alarm(hint_alarm) {}

    // The child has been idle: speak a hint, or show one.
    virtual void on_hint_timer() = 0;
    virtual void show_hint() = 0;

    // By default the hint timer starts anew.
    virtual void on_back_from_pause() { restart_hint_timer(); }

    // The room ends for good, not for the pause: the time to free what the game owns. Its sounds are stopped already.
    virtual void on_game_left() {}

    // For the step of a game in which things are dragged.
    static void release_all_if_suspended();

    void on_create() override;
    void on_alarm(int alarm) override;
    void on_room_start() override;
    void on_room_end() override;

private:
    int hint_alarm;
};

// The child has done something: a hint that is on its way is dropped.
void child_acted();

}  // namespace corvantis
