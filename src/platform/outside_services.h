#pragma once

#include <memory>
#include <string>

#include "platform/settings.h"
#include "runtime/base/current.h"

namespace corvantis {

// Owns the provider of every outside service. It needs the files, the device, the overlays, the queue of answers,
// the graphics and the audio, and must outlive the game's instances.
class OutsideServices : public Current<OutsideServices> {
public:
    enum class Pace {
        free,      // slow work answers whenever it is done
        lockstep,  // every frame waits for it, so that a run can be repeated exactly
    };

    OutsideServices(Settings settings, Pace pace, std::string deep_link = "");
    ~OutsideServices();

    // Once a frame, before the answers are handed out.
    void poll();

    // Blocks until no slow work is left; its answers are posted.
    void wait();

    void set_pace(Pace new_pace) { pace = new_pace; }
    const Settings& settings() const { return given_settings; }

private:
    struct Providers;

    Settings given_settings;
    Pace pace;
    std::unique_ptr<Providers> providers;
};

inline OutsideServices& outside_services() { return OutsideServices::current(); }

}  // namespace corvantis
