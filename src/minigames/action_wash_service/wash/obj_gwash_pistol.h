#pragma once

#include <memory>

#include "minigames/action_wash_service/wash/wash_tool.h"
#include "runtime/audio/audio.h"
#include "runtime/particles/particle_system.h"
#include "shell/screens/stage_end/obj_win_end.h"

namespace corvantis {

class obj_g2_foamTriangle;
class obj_hose_wash;

// The foam gun. It sprays for as long as it is held, and flies home when it is let go.
class obj_gwash_pistol : public WashTool, public EndsWithStage {
public:
    // The vehicle is soaped: off to the right, out of whichever hand holds it.
    void leave();

    double hint_stroke() const override { return -100; }
    Voice start_demonstration() override;
    void on_help_gone() override;

private:
    void on_create() override;
    void on_press() override;
    void on_release() override;
    void on_step() override;
    void on_path_end() override;
    void on_end_step() override;
    void on_draw() override {}
    void on_draw_end() override;

    void bob();
    void spray();

    Ref<obj_hose_wash> hose;
    Ref<obj_g2_foamTriangle> cone;
    std::shared_ptr<ParticleSystem> drops;
    bool first_tap = true;
    double cnn = 0;    // how far the bobbing has taken it down
    bool bol = false;  // the bobbing is on its way down
};

}  // namespace corvantis
