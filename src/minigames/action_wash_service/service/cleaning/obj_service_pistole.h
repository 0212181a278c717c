#pragma once

#include <string_view>

#include "minigames/action_wash_service/service/cleaning/cleaning_tool.h"
#include "minigames/action_wash_service/service/obj_anim.h"
#include "minigames/common/obj_hose_wash.h"
#include "runtime/audio/audio.h"

namespace corvantis {

// The air blow-gun. It leaves once the dirt is gone and it has been all along the engine.
class obj_service_pistole : public CleaningTool {
public:
    static constexpr double jet_reach = 200;

    Placement stroke() const override { return {{previous_position.x - jet_reach, position.y}, {1.1, 1.1}}; }
    bool occupied() const override;
    void give_hint(HintMode mode) override;
    void on_ride_start(HintMode mode) override;
    void on_ride_over() override { stop_blowing(); }

    // The leaves and the straw that are not dirt, but fly off as the gun comes by.
    void strew_litter();

    void on_user_event(int event) override;

private:
    enum Alarm { leave = 3 };

    struct Litter {
        Ref<obj_anim> puff;
        bool blown = false;

        void blow(std::string_view animation);
    };

    void on_create() override;
    void on_destroy() override { soap_s.stop(); }
    void on_alarm(int alarm) override;
    void on_press() override;
    void on_release() override;
    void on_step() override;
    void on_path_end() override;
    void on_end_step() override;
    void on_draw() override;

    void start_blowing();
    void stop_blowing();

    Ref<obj_hose_wash> hose;
    Ref<obj_anim> my_anim_id;  // the jet
    Litter far_litter;
    Litter near_litter;
    Voice soap_s;  // the hiss
};

void set_up_engine_dirt();

}  // namespace corvantis
