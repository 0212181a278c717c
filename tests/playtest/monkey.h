#pragma once

#include "playtest/child.h"

namespace corvantis {

// Mere fidgeting would never get past the first puzzle, so this child goes by spells: it presses everything, or plays
// properly with one finger while the other four meddle. Now and then it calms down to show that the room can still be
// finished. When it lands in the menus it roams there for a while.
class Monkey {
public:
    Monkey(Child& child, std::uint64_t seed) : child(child), random(seed) {}

    // For about that many frames. False if it has reached a room that the calm child cannot get out of.
    bool play_until(const std::function<bool()>& holds, int frames);

    // Presses everything, wherever that leads.
    void roam(int frames);

    // Lets go, leaves whatever other stage it has strayed into, and goes to the child's own. False if there is no way.
    bool come_back();

private:
    void play_with_meddling(const std::function<bool()>& holds, int frames);

    Child& child;
    Random random;
};

}  // namespace corvantis
