#pragma once

#include "minigames/action_wash_service/service/bolts/obj_nut_hole.h"
#include "minigames/action_wash_service/service/bolts/obj_screw.h"
#include "minigames/action_wash_service/service/service_tool.h"

namespace corvantis {

// The nut runner. Near the loose bolt it glides onto it and screws it in by itself.
class obj_gaikovert_down : public ServiceTool {
public:
    bool occupied() const override { return md || busy || all_tight(); }
    void give_hint(HintMode mode) override;

private:
    static constexpr int bolts = std::ssize(get_screw_pos());

    void on_create() override;
    void on_animation_end() override;
    void on_key_press(Key key) override;
    void on_press() override;
    void on_release() override;
    void on_step() override;
    void on_path_end() override;
    void on_end_step() override;
    void on_draw() override;

    // The developers' key may count them all while one is still being screwed in.
    bool all_tight() const { return screw_counter >= bolts; }
    Vec2 bolt_place() const { return get_screw_pos().at(screw_counter); }
    void rest();
    void engage_if_near();
    void leave();

    Ref<obj_screw> bolt;
    int screw_counter = 0;  // bolts tightened
};

void set_up_bolts();

}  // namespace corvantis
