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

}  // namespace corvantis
