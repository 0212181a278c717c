#pragma once

#include <vector>

#include "runtime/base/current.h"
#include "runtime/base/geometry.h"

namespace corvantis {

// Something that the device shows over the game, such as an advert or a toast. It is shown for as long as it lives.
// Positions are pixels of the GUI layer, whose size is device().gui_size().
class Overlay {
public:
    Overlay();
    virtual ~Overlay();
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

    // Once a frame, also while the game stands still.
    virtual void step_overlay() {}
    virtual void draw_overlay() = 0;

    // True when the press, or the back key, was for the overlay: the game never hears of it.
    virtual bool take_press(Vec2 /*point*/) { return false; }
    virtual bool take_back_key() { return false; }

    // While this is true the game stands still and takes no input.
    virtual bool holds_game() const { return false; }
};

class Overlays : public Current<Overlays> {
public:
    void step();
    void draw();
    bool take_press(Vec2 point);
    bool take_back_key();
    bool hold_game() const;

private:
    friend class Overlay;

    std::vector<Overlay*> shown;  // the last is in front
};

}  // namespace corvantis
