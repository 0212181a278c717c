#pragma once

#include "minigames/action_wash_service/service/obj_anim.h"
#include "minigames/action_wash_service/service/service_tool.h"
#include "runtime/world/instance.h"
#include "shell/screens/hints/obj_help_drag.h"

namespace corvantis {

// The referee of the gears and the pistons: it draws their box, hands out the second piece, closes the lid and ends
// the task.
class obj_svarka : public Instance, public HintWatcher, public TaskPart {
public:
    // Where the loose pieces come from.
    static constexpr Vec2 supply{1124, 675};
    // It is seen nowhere: what it draws has places of its own.
    static constexpr Vec2 place{-200, 287.5};

    explicit obj_svarka(void (*draw_box)()) : draw_box(draw_box) {}

    void open_lid(Vec2 place, double lid_depth, const Sprite& picture);
    void piece_arrived();

    void on_user_event(int event) override;

    // The pistons report only their first grab, and only their first snap.
    bool send_ev = false;
    bool send_s_ev = false;

private:
    void on_create() override;
    void on_draw() override { draw_box(); }
    void on_hint_started(obj_help_drag&) override { ++help_cnt; }

    void (*draw_box)();
    Ref<obj_anim> lid;
    int help_cnt = 0;
};

}  // namespace corvantis
