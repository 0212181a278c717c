#pragma once

#include <string>

#include "runtime/world/instance.h"

namespace corvantis {

// Reports every ten seconds that the game is being played.
class Heartbeat : public Instance {
protected:
    void on_create() override;

    // What is being played; nothing is sent when it is empty.
    virtual std::string subject() const = 0;

private:
    enum Alarm { beat };

    void on_alarm(int alarm) override;
};

// The heartbeat of the whole run. It also gives every room its own.
class obj_anl_global_rooms_ev_controller : public Heartbeat {
private:
    void on_create() override;
    void on_room_start() override;
    std::string subject() const override { return "total"; }
};

// The heartbeat of one room.
class obj_anl_in_room : public Heartbeat {
private:
    std::string subject() const override;
};

}  // namespace corvantis
