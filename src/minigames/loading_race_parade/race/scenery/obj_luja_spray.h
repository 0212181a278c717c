#pragma once

#include "runtime/world/instance.h"

namespace corvantis {

class obj_race_controller;

// The splash at the front wheel. It goes everywhere with the vehicle, and shows only in the mud.
class obj_luja_spray : public Instance {
public:
    explicit obj_luja_spray(obj_race_controller& race);

private:
    void on_create() override;
    void on_step() override;
    void on_draw() override;

    bool in_mud() const;

    Ref<obj_race_controller> race;
    bool start_snd = false;  // at a crawl it sounds only once
};

}  // namespace corvantis
