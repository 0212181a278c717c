#pragma once

#include "runtime/graphics/sprite.h"

namespace corvantis {

class AsyncEvent;

// How far a download has come, in the middle of the screen.
class DownloadBar {
public:
    void start();
    void stop() { load = false; }
    bool running() const { return load; }

    // Takes a "download" answer of the remote assets.
    void update(const AsyncEvent& answer);
    double fraction() const { return done; }

    void draw() const;

private:
    bool load = false;
    double done = 0;
    Sprite spr_bar;
    Sprite spr_bar_back;
};

}  // namespace corvantis
