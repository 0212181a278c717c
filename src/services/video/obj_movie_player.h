#pragma once

#include <string>
#include <string_view>
#include "runtime/world/instance.h"

namespace corvantis {

// Only shows its picture.
class obj_fakeshot_empty : public Instance {};

// Plays the video advert, offers its end screen, and goes on to the next stage.
class obj_movie_player : public Instance {
public:
    static constexpr std::string_view player_error = "exit_player_error";

    void exit(std::string_view end_event_type);

private:
    enum Alarm { count_second };

    void on_create() override;
    void on_async(const AsyncEvent& answer) override;
    void on_alarm(int alarm) override;
    void on_draw() override;
    void on_room_end() override { on_destroy(); }
    void on_destroy() override;

    void report_entry();
    void start_playing();
    void end_video();
    void build_end_screen() const;

    bool ready = false;  // the video is running
    Sprite end_sprite;   // its last picture
    int sec = 0;
    std::string metrics_first_argument;   // the A/B test
    std::string metrics_second_argument;  // the group, and whether the game and the video were seen before
};

void build_video_room();

}  // namespace corvantis
