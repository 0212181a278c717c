#pragma once

#include "runtime/world/instance.h"

namespace corvantis {

// Plays the logo while the stores are read and the objects of the whole run are made, then enters the first room.
class obj_start : public Instance {
private:
    enum Alarm { leave = 0, start_adverts = 1 };

    void on_create() override;
    void on_async(const AsyncEvent& answer) override;
    void on_animation_end() override;
    void on_alarm(int alarm) override;
    void on_draw() override;

    void create_run_long_objects();
    void create_mediation();
    void enter_first_room();

    bool assets_init = true;      // the built-in assets are ready
    bool start_optimize = false;  // the first start on this device, which gives the services longer to answer
    bool logo_over = false;
};

}  // namespace corvantis
