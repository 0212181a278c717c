#pragma once

#include "runtime/world/instance.h"

namespace corvantis {

// Reads the remote configuration, for the whole run, and sets the video advert up from it.
class Remote_Monetization : public Instance {
private:
    enum Alarm { read };

    void on_create() override;
    void on_async(const AsyncEvent& answer) override;
    void on_alarm(int alarm) override;
};

}  // namespace corvantis
