#pragma once

#include <optional>
#include <vector>

#include "minigames/common/mini_game.h"
#include "minigames/loading_race_parade/parade/parade_tables.h"
#include "shell/kit/state/globals.h"
#include "shell/screens/carousel/next_house_host.h"
#include "shell/screens/pause/pause_listener.h"

namespace corvantis {

class obj_parade_ts;

// The parade of a house's vehicles. The one that closes a house ends in confetti; the endless one, from the carousel,
// goes on until the child leaves it, and suggests another house now and then.
class obj_parade : public MiniGame, public NextHouseHost, public PauseListener {
public:
    obj_parade() : MiniGame(hint) {}

    bool dev_mode = false;  // the balloon editor is on

    void balloon_burst();
    void vehicle_left(const obj_parade_ts& vehicle);

    void on_card_shown(obj_next_house& card) override;
    void on_card_gone() override { set_alarm(suggest_house, seconds(20)); }
    void on_preview_pressed() override { exit_var = "next_house"; }
    void on_pausing() override { ++pause_cnt; }
    void on_pause_home() override { exit_var = "menu"; }
    void on_user_event(int event) override;

private:
    enum Alarm {
        postpone_advert = 0,
        hint = 1,
        finish = 2,
        suggest_house = 3,
        draw_curtain = 6,
        ask_for_advert = 8,
        banner = 9,
    };
    enum UserEvent { advert_done = 1 };

    void on_create() override;
    void on_room_start() override;
    void on_back_from_pause() override;
    void on_game_left() override;
    void on_alarm(int alarm) override;
    void on_key_press(Key key) override;
    void on_step() override { ++frames_watched; }
    void on_draw() override;
    void on_hint_timer() override { show_hint(); }
    void show_hint() override;

    void line_up();
    void send_next_vehicle();
    void let_go_of(const obj_parade_ts& vehicle) const;
    void refill_line_up();
    void throw_confetti();
    void suggest_next_house();
    void end_parade();
    void preview_next_house();
    void start_advert_break();
    void end_advert_break();
    void report_entry() const;
    void report_endless_statistics() const;

    // Noted at the start, since the ways out of the room change all three before it ends.
    const bool endless = global().infinity_parade;
    const int chapter_now = global().cur_chapter;
    const Level level = Level::current();

    std::vector<ParadeEntry> parade_list;  // still to come in the endless parade, the next one last
    bool cal_alarm_first = false;          // the suggestions have been started
    std::optional<int> chapter_parade;     // the house to offer when the closing parade ends

    // For the reports. They live as long as the room, so a pause neither loses nor doubles them.
    int ballon_cnt = 0;
    int balon_hit = 0;  // burst while no hint was showing
    int help_cnt = 0;
    int next_house_cnt = 0;
    int pause_cnt = 0;
    int frames_watched = 0;
    std::optional<std::string_view> exit_var;
};

}  // namespace corvantis
