#pragma once

#include <optional>

#include "runtime/world/instance.h"

namespace corvantis {

// Whatever can be touched. The dispatcher, obj_mtPool, gives a press to the front-most one under the finger, which
// then follows that finger until it lifts.
class mtObj : public Instance {
public:
    bool mt_enable = true;
    bool mt_global = false;         // also hears every finger go down and up, anywhere
    bool mt_prec = false;           // hit on its exact shape, not on its box
    Vec2 mt_reach;                  // the least a finger can hit, about its box's middle, where the art is smaller
    std::optional<int> mt_devId_p;  // the finger that pressed it and has not lifted
    std::optional<int> mt_globalDevId;
    bool mt_over = false;  // that finger is over it
    Vec2 mt_mouse;         // where that finger is; a hint hand may stand in for it
    Vec2 mt_mouse_prev;

    bool hit_by(Vec2 point) const;

    // For whoever acts in a finger's place.
    void press() { on_press(); }
    void click() { on_click(); }
    void release() { on_release(); }

protected:
    virtual void on_press() {}
    virtual void on_click() {}    // its finger lifted over it
    virtual void on_release() {}  // its finger lifted, after any click; with mt_global, any finger lifted
    virtual void on_global_press() {}

private:
    friend class obj_mtPool;
};

// Makes everything that is held drop.
void release_all();

// The front-most of these gets the back key.
class BackKeyListener {
public:
    bool track_back_key = true;

    virtual void on_back_key() = 0;

protected:
    ~BackKeyListener() = default;
};

}  // namespace corvantis
