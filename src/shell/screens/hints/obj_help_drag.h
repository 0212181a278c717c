#pragma once

#include <vector>

#include "shell/kit/touch/obj_drag.h"
#include "shell/screens/hints/drag_hand.h"

namespace corvantis {

class obj_help_drag;

// Something that the drag-hint hand can carry.
class HintItem : public obj_drag {
public:
    bool busy = false;  // it is doing something of its own, such as gliding into its place
    int help_cnt = 0;   // how often it was hinted

    // Asked when the hand is about to take it; without a yes the hand goes.
    virtual bool needs_hint() const { return true; }

    // In a demonstration it is held from now on, as if by the child.
    virtual void on_taken(const obj_help_drag& hand);
    virtual std::vector<Vec2> route_to(Vec2 target, HintMode) const { return {target}; }
    virtual void on_carried() {}

    // A plain hint has been shown to its end.
    virtual void put_back() { position = start_position; }

    // However the hand goes, it lets go of what it held.
    virtual void on_hand_gone(const obj_help_drag& hand);
};

// Any instance that has a say in drag hints, or has to know of them.
class HintWatcher {
public:
    // No hand appears while one watcher refuses, for instance because the child holds it.
    virtual bool refuses_hint() { return false; }
    virtual void on_hint_started(obj_help_drag&) {}
    virtual void on_hint_arrived(obj_help_drag&) {}
    virtual void on_hint_gone(obj_help_drag&) {}

protected:
    ~HintWatcher() = default;
};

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
