#pragma once

namespace corvantis {

class obj_help_drag;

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

}  // namespace corvantis
