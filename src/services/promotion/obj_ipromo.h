#pragma once

#include <string>
#include "platform/promotion.h"
#include "shell/kit/touch/mtObj.h"

namespace corvantis {

// A little scene in the corner of the map that holds up one of our other games for a while. On the desktop it is empty.
class obj_ipromo : public mtObj {
public:
    explicit obj_ipromo(int turn) : turn(turn) {}

private:
    enum Alarm { leave };

    void on_create() override;
    void on_alarm(int alarm) override;
    void on_animation_end() override;
    void on_press() override;
    void on_end_step() override;
    void on_room_end() override { destroy(); }
    void on_destroy() override;

    void set_scene();

    int turn;
    Promo entry;
    Sprite spr_asset;  // the game's picture, its own
};

}  // namespace corvantis
