#pragma once

#include "shell/kit/touch/mtObj.h"
#include "shell/kit/windows/curtain.h"

namespace corvantis {

// A second stage-complete screen, which leads to the map. No mini-game uses it.
class obj_win_end_final : public Curtain, public BackKeyListener {
public:
    void advert_over() override {}

private:
    std::string_view animation() const override { return "ui/menu/anim_wash/wash.json"; }
    void on_create() override;
    void on_back_key() override {}  // nothing behind the curtain may hear it
    void on_step() override;
    void on_animation_end() override;

    bool finishing = false;
};

}  // namespace corvantis
