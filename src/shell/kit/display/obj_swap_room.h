#pragma once

#include "runtime/world/instance.h"
#include "shell/kit/display/room_change.h"

namespace corvantis {

// Blends or slides a screenshot of the room that was left into the room that was entered.
class obj_swap_room : public Instance {
public:
    explicit obj_swap_room(Transition type) : type(type), anim_sped(type == Transition::fade ? 0.1 : 0.04) {}

private:
    void on_create() override;
    void on_destroy() override;
    void on_post_draw() override;

    void draw_fade(const Rect& area) const;
    void draw_slide(const Rect& area) const;

    Transition type;
    double anim_sped;  // progress a frame: a fade takes a third of a second, a slide most of a second
    double pos = 0;    // progress, 0 to 1
    Sprite screenshot;
};

}  // namespace corvantis
