#pragma once

#include "shell/kit/windows/obj_btn.h"

namespace corvantis {

// The pause button of every mini-game. It also answers the back key there.
class obj_PauseBtn : public PauseButton, public BackKeyListener {
public:
    static constexpr Vec2 place{964, 60};

    bool mozhna = true;  // pausing is allowed

private:
    void on_create() override;
    void on_action() override;
    void on_back_key() override { on_action(); }
    void on_draw() override {}
    void on_draw_end() override;
};

}  // namespace corvantis
