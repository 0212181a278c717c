#pragma once

#include "runtime/world/instance.h"
#include "shell/kit/state/room.h"

namespace corvantis {

// The game's one link to the advert service. It keeps the banner up in the mini-games, and one interstitial loaded.
class mediation : public Instance {
public:
    void hide_banner();  // and removes it, unless it is shown again soon
    void show_banner_now();
    void show_banner_when_loaded() { set_alarm(place_banner, 1); }
    void remove_banner() { set_alarm(drop_banner, 1); }

    // Shows an interstitial if one is loaded and the last is long enough ago, and says whether it does. Either way
    // `go_on` is raised once: at once, or when the advert is over, or after `patience` frames without an answer.
    bool request_interstitial(Callback go_on, int patience);

    // No interstitial for the next half minute.
    void start_cooldown() { set_alarm(cooldown, seconds(30)); }
    bool time_inter() const { return !alarm_running(cooldown); }

    bool int_load = false;  // an interstitial is loaded

private:
    enum Alarm { give_up = 0, add_banner = 1, place_banner = 3, drop_banner = 4, load_interstitial = 5, cooldown = 10 };

    void on_create() override;
    void on_room_start() override;
    void on_room_end() override;
    void on_alarm(int alarm) override;
    void on_async(const AsyncEvent& answer) override;
    void on_draw_gui() override;

    void show_banner_if_wanted();
    void set_banner_position(Room room);  // and shows it, in a room that has a banner
    void on_banner_answer(const std::string& action, double status);
    void on_interstitial_answer(const std::string& action, double status);
    void end_interstitial();
    void stop_waiting();

    Callback requester;
};

// It lives from the end of the logo on.
mediation& ads();

}  // namespace corvantis
