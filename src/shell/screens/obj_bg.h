#pragma once

#include "shell/kit/touch/mtObj.h"

namespace corvantis {

// The backdrop of every room. A mini-game that needs another sets the sprite, position or depth in place.
// On the map it answers the back key by offering to leave the game.
class obj_bg : public Instance, public BackKeyListener {
public:
    static constexpr double usual_depth = 2;

private:
    void on_create() override;
    void on_room_start() override;
    void on_draw() override;
    void on_back_key() override;

    void load_backdrop();
    void load_parade_backdrop();

    Sprite spr;         // a layer in front of the backdrop
    Sprite spr_back;    // and one behind it
    double koef_y = 0;  // how far the front layer is moved down
};

// It lives from the end of the logo on.
obj_bg& background();

}  // namespace corvantis
