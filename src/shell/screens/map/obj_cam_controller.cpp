/*
 * Turns finger movement into z, the left edge to head for, and eases the camera towards it. A
 * press starts the drag unless a modal window is open, and release ends it and clears scroll.
 */
#include "shell/screens/map/obj_cam_controller.h"

#include "runtime/world/world.h"
#include "shell/kit/display/view.h"
#include "shell/kit/state/globals.h"
#include "shell/kit/windows/obj_screen_locker.h"

namespace corvantis {
namespace {

constexpr double map_width = 4000;
constexpr double most_extra_drag = 400;

}  // namespace

void obj_cam_controller::on_create() {
    mt_global = true;
    z = position.x - game_width() / 2;
}

// Measured from the camera's left edge, so that scrolling the map does not itself count as finger
// movement.
double obj_cam_controller::finger_on_screen() const { return mt_mouse.x - camera().left; }

void obj_cam_controller::on_global_press() {
    if (modal_window_open()) return;

    md = true;
    mdx = finger_on_screen();
}

void obj_cam_controller::on_release() { md = scroll = false; }

void obj_cam_controller::on_step() {
    if (modal_window_open()) return;

    if (md) {
        const double moved = finger_on_screen() - mdx;
        mdx += moved;
        if (nearly(moved, 0)) return;

        scroll = true;
        // The map runs ahead of the finger: a move of 10 shifts z by 20, and one of 500 by 900, as
        // the extra part stops at 400.
        z = std::clamp(z - moved - std::clamp(moved, -most_extra_drag, most_extra_drag), 0.0, map_width - game_width());
        position.x = z + game_width() / 2;
    }
    const double left = std::max(0.0, std::lerp(camera().left, position.x - game_width() / 2, 0.2));
    global().view = camera() = camera().moved({left - camera().left, 0});
}

}  // namespace corvantis
