#pragma once

#include <memory>

#include "minigames/action_wash_service/wash/wash_tool.h"
#include "runtime/audio/audio.h"
#include "runtime/particles/particle_system.h"

namespace corvantis {

// The front brush. Dragged to the vehicle's left end it scrubs the dirt off; dragged back it rinses the soap away.
class obj_shetka : public WashTool {
public:
    bool rinsing() const { return stage == Stage::rinse; }

    double hint_stroke() const override { return rinsing() ? 200 : -200; }
    Voice start_demonstration() override;
    void on_help_gone() override;

private:
    enum class Stage { scrub, rinse };

    void on_create() override;
    void on_press() override;
    void on_release() override;
    void on_step() override;
    void on_path_end() override;

    void scrub();
    void finish_scrubbing();
    void rinse();
    void leave();

    Stage stage = Stage::scrub;
    double left_trig = 0;  // as far left as it goes
    double pos = 1024;     // the furthest that it has come in this stage
    bool first_tap = true;
    bool send = false;                   // the start of the rinse has been reported
    bool cheker_released_mouse = false;  // the child has let go at the left end
    std::shared_ptr<ParticleSystem> lather;
};

}  // namespace corvantis
