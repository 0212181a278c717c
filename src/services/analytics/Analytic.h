#pragma once

#include "runtime/world/instance.h"
#include "services/analytics/send_event.h"

namespace corvantis {

// Counts the seconds spent in a room, the pause left out, and reports them when a mini-game ends.
class Analytic : public Instance {
public:
    // The time so far as a bucket, 0 to 10.
    int timer() const;

private:
    enum Alarm { second };

    void on_create() override { persistent = true; }
    void on_room_start() override;
    void on_alarm(int alarm) override;
    void on_room_end() override;

    int time = 0;

    // Noted at the room's start: by its end the stage-complete screen may have moved on to the next stage.
    Level level;
    bool interrupted_by_race = false;
};

int level_time_bucket();

}  // namespace corvantis
