#pragma once

#include <string_view>
#include "shell/kit/windows/obj_btn.h"

namespace corvantis {

// A button over the video advert. Each of them leaves it, and says how.
class obj_movie_btn : public obj_btn {
public:
    explicit obj_movie_btn(std::string_view end_type = "default") : event_type_for_metrics(end_type) {
        btn_auto_align = false;
    }

private:
    void on_press() override { start_silent_pulse(); }
    void on_action() override;

    std::string_view event_type_for_metrics;
};

class obj_movie_close_btn : public obj_movie_btn {
public:
    obj_movie_close_btn() : obj_movie_btn("exit_cross") {}

private:
    void on_create() override;
    void on_draw() override;
};

class obj_movie_play_btn : public obj_movie_btn {
public:
    obj_movie_play_btn() : obj_movie_btn("exit_play_now") {}
};

}  // namespace corvantis
