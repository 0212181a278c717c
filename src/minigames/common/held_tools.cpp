/*
 * Corrects the position of a dragged tool after it has moved: back inside the view, down from
 * under the banner, or down from the pause button. These helpers change nothing but the tool's
 * position and keep no state, and the short forms pass the tool's own box to the long ones. The
 * outline stands apart from this and only draws.
 */
#include "minigames/common/held_tools.h"

#include "runtime/device/device.h"
#include "runtime/graphics/draw.h"
#include "runtime/world/queries.h"
#include "services/adverts/banner.h"
#include "shell/kit/display/view.h"
#include "shell/kit/state/globals.h"
#include "shell/screens/pause/obj_PauseBtn.h"

namespace corvantis {
namespace {

// The signed move for one axis. The low edge is tested first, so a box too big for the view is
// aligned by its left or top: -20 to 130 against 0 to 100 gives 20.
double shift_into(double from, double to, double low, double high) {
    if (from < low) return low - from;
    return to > high ? high - to : 0;
}

}  // namespace

void keep_in_view(Instance& tool) { keep_in_view(tool, tool.box()); }

void keep_in_view(Instance& tool, const Rect& box) {
    tool.position += {shift_into(box.left, box.right, view().left, view().right),
                      shift_into(box.top, box.bottom, view().top, view().bottom)};
}

void keep_off_banner(Instance& tool, Vec2 banner) { keep_off_banner(tool, tool.box(), banner); }

void keep_off_banner(Instance& tool, const Rect& box, Vec2 banner) {
    const Vec2 corner = view().top_left() + banner;
    if (global().ad && box.top < corner.y && box.left < corner.x) tool.position.y += corner.y - box.top;
}

Vec2 banner_by_density() { return Vec2{320, 50} * (device().dpi() / 160); }

Vec2 banner_by_service() { return banner_size() + Vec2{70, 0}; }

void keep_off_pause_button(Instance& tool) {
    const auto button = first<obj_PauseBtn>();
    if (!button || distance(tool.position, button->position) > 100) return;

    // The room's height is applied last, so it wins over the gap of 30 below the button.
    tool.position.y = std::min(std::max(tool.position.y, button->box().bottom + 30), room_size().y);
}

void draw_white_outline(const Sprite& sprite, double frame, const Placement& placement) {
    constexpr Vec2 directions[] = {{-1, 0}, {0, -1}, {-1, -1}, {1, 0}, {0, 1}, {1, 1}};

    const ShaderScope silhouette{shd_colf{}};
    // The ring at 1 unit is opaque and the one at 2 units is fainter, which softens the rim
    // outwards.
    for (const auto& [reach, opacity] : {std::pair{1.0, 1.0}, std::pair{2.0, 0.75}}) {
        for (const Vec2 direction : directions) {
            draw_sprite(
                sprite, frame,
                {placement.position + direction * reach, placement.scale, placement.angle, colours::white, opacity});
        }
    }
}

}  // namespace corvantis
