#pragma once

#include "runtime/world/instance.h"

namespace corvantis {

// Puts the promotion strip on the map whenever it may be there, and takes it away when it may not.
class obj_SPromo : public Instance {
private:
    enum Alarm { each_second, creation_check };

    void on_create() override;
    void on_async(const AsyncEvent& answer) override;
    void on_room_start() override;
    void on_alarm(int alarm) override;

    bool strip_allowed() const;

    bool initialize = false;  // the service is ready
};

}  // namespace corvantis
