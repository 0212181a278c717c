#pragma once

#include <vector>

#include "shell/kit/touch/obj_drag.h"
#include "shell/screens/hints/hint.h"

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

}  // namespace corvantis
