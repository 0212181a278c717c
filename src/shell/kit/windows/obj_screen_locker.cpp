/*
 * Takes touches over the camera's area as it was at creation, while the dimming follows the
 * current camera. The locker's existence is what modal_window_open reports.
 */
#include "shell/kit/windows/obj_screen_locker.h"

#include "runtime/graphics/draw.h"
#include "runtime/world/queries.h"

namespace corvantis {

void obj_screen_locker::on_create() {
    position = camera().top_left();
    set_mask(Rect::at({}, camera().size()));
}

void obj_screen_locker::on_draw() { dim_screen(); }

bool modal_window_open() { return exists<obj_screen_locker>(); }

void dim_screen() { draw_rectangle(camera(), colours::black, 0.6); }

}  // namespace corvantis
