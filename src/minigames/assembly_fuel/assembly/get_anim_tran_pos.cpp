/*
 * Poses the vehicle at frame 1 of "action" and joins its top-left corner to the contour's box,
 * rounding down.
 */
#include "minigames/assembly_fuel/assembly/get_anim_tran_pos.h"

#include "runtime/skeleton/skeleton.h"

namespace corvantis {
namespace {

constexpr Vec2 measured_at{512, 288};
constexpr int faint = 60;  // the vehicle's shadow does not count

}  // namespace

Vec2 get_anim_tran_pos(const Sprite& garage_skeleton, const Sprite& contour) {
    Skeleton vehicle{garage_skeleton.skeleton()};
    vehicle.play("action");
    vehicle.set_frame(1);

    Rect seen = contour.box(faint).moved(measured_at);
    // An empty pose leaves the contour alone to decide. A contour from (300.5, 120) and a pose
    // from (290, 140) give (290, 120).
    if (const Rect pose = vehicle.solid_bounds({measured_at}, faint); !pose.empty()) {
        seen = seen.including(pose.top_left());
    }
    return {std::floor(seen.left), std::floor(seen.top)};
}

}  // namespace corvantis
