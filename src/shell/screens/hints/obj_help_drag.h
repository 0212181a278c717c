#pragma once

#include "shell/screens/hints/drag_hand.h"
#include "shell/screens/hints/hint_item.h"
#include "shell/screens/hints/hint_watcher.h"

namespace corvantis {

// The hand that takes an item and carries it to its target.
class obj_help_drag : public DragHand {
public:
    obj_help_drag(Vec2 target, HintMode mode, Ref<HintItem> item)
        : DragHand(mode), idd(std::move(item)), target(target) {}

    const Ref<HintItem> idd;

    bool carrying() const { return drag_item; }

    // Opens where it is, and goes a moment later.
    void stop_here();

private:
    void on_create() override;
    void on_alarm(int alarm) override;
    void on_step() override;
    void on_path_end() override;
    void on_destroy() override;

    void take_item();

    Vec2 target;
    bool appeared = false;  // a hand that was refused never had its item
    bool drag_item = false;
};

// Empty when the hand was refused.
Ref<obj_help_drag> help_drag(Vec2 from, Vec2 to, HintMode mode, Ref<HintItem> item);

}  // namespace corvantis
