#pragma once

#include "minigames/action_wash_service/service/puzzle/engine_piece.h"

namespace corvantis {

// A gear. They all turn once the last one is in.
class obj_pazl_p : public EnginePiece {
public:
    enum Turning { clockwise = -1, anticlockwise = 1 };

    obj_pazl_p(const Sprite& picture, Turning turning) : angl_d(turning) { set_sprite(picture); }

private:
    void on_step() override;
    void on_end_step() override;
    void on_draw() override;
    void on_grab() override;
    void on_drop() override;
    void on_snap() override;
    void on_placed() override { draw_fix = true; }
    void let_go() override;

    Turning angl_d;
    bool draw_fix = false;  // the hub holds it
};

void set_up_gears();

}  // namespace corvantis
