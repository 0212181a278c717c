#pragma once

#include "shell/kit/touch/mtObj.h"

namespace corvantis {

class obj_menu_carousel;

// One card of the carousel. A drag turns the carousel; a tap brings the card to the middle, or starts it from there.
class obj_btn_game : public mtObj {
public:
    obj_btn_game(obj_menu_carousel& carousel, int ind);

    const int ind;
    bool active = false;  // nearest the middle
    bool lock = false;    // beyond the house's progress

private:
    void on_create() override;
    void on_press() override;
    void on_step() override;
    void on_release() override;
    void on_draw() override;

    void load_picture();
    void tapped();
    void start() const;
    void draw_play_icon();

    Ref<obj_menu_carousel> carousel;
    bool joker = false;    // the endless parade's card
    bool current = false;  // the next stage to play
    bool md = false;
    bool click = false;  // the touch still counts as a tap
    Vec2 press_point;
    Vec2 last_point;
    Sprite s_play;
    Sprite s_fmask;  // dims a locked card
    double ph = 0;   // the phase of the play icon's pulse
};

}  // namespace corvantis
