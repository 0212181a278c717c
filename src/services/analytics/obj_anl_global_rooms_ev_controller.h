#pragma once

#include "services/analytics/heartbeat.h"

namespace corvantis {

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
