#pragma once

#include "runtime/world/instance.h"

namespace corvantis {

// Sends the promotion icons to the map, one at a time.
class obj_ipromo_control : public Instance {
public:
    void offer_after(int frames) { set_alarm(offer, frames); }

private:
    enum Alarm { offer };

    void on_create() override;
    void on_async(const AsyncEvent& answer) override;
    void on_room_start() override;
    void on_alarm(int alarm) override;

    bool initialize = false;  // the service is ready
    int promo_anim_num = 0;   // icons sent so far, which take the scenes in turn
};

}  // namespace corvantis
