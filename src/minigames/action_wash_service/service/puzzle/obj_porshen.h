#pragma once

#include "minigames/action_wash_service/service/puzzle/engine_piece.h"
#include "shell/screens/hints/obj_help_drag.h"

namespace corvantis {

// A piston. Once all three are in, the fixed one shows them all at work.
class obj_porshen : public EnginePiece {
public:
    static constexpr int fixed = 0;

    explicit obj_porshen(int number) : ind(number) {}

    void start_pumping();

    bool holds_up_phrase() const override { return false; }

    void on_taken(const obj_help_drag& hand) override;

private:
    void on_create() override;
    void on_end_step() override;
    void on_grab() override;
    void on_drop() override;
    void on_snap() override;
    void let_go() override;

    int ind;  // the loose ones are 1 and 2
};

void set_up_pistons();

}  // namespace corvantis
