#pragma once

#include "minigames/action_wash_service/service/service_tool.h"

namespace corvantis {

// A gear or a piston. A loose one waits in the right-hand corner and snaps into the slot that it is brought to;
// a fixed or placed one is `busy`.
class EnginePiece : public ServiceTool {
public:
    // Makes it the piece that is in the engine from the start.
    void fix();
    // The second loose piece waits unseen until the first has arrived.
    void set_offered(bool offered) { visible = mt_enable = offered; }

    bool occupied() const override { return md || on_path(); }
    bool needs_hint() const override { return visible && !busy; }
    void give_hint(HintMode mode) override;

protected:
    static constexpr double loose_depth = -1005;

    EnginePiece() { depth = loose_depth; }

    virtual void on_grab() = 0;
    virtual void on_drop() = 0;
    virtual void on_snap() = 0;
    virtual void on_placed() {}

    void on_step() override;

private:
    void on_press() override;
    void on_release() override;
    void on_path_end() override;

    void snap_if_near();
};

}  // namespace corvantis
