#pragma once

namespace corvantis {

// For the instances of a mini-game that have more to do about the pause than to stand still.
class PauseListener {
public:
    virtual void on_pausing() {}
    virtual void on_pause_home() {}  // back in the room, which is about to be left for the carousel

protected:
    ~PauseListener() = default;
};

}  // namespace corvantis
