/*
 * Serves the repair tools: it frees a tool when its hint hand goes, keeps tools in view and off
 * the banner, and loads the service's pictures.
 */
#include "minigames/action_wash_service/service/service_tool.h"

#include "minigames/common/held_tools.h"
#include "runtime/base/strings.h"
#include "runtime/device/device.h"
#include "runtime/device/input.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/display/view.h"
#include "shell/kit/state/globals.h"

namespace corvantis {

void ServiceTool::on_hand_gone(const obj_help_drag& hand) {
    // A finger that already holds the tool keeps it when the hand goes, unless the device is
    // suspended.
    const bool taken_over = mt_devId_p && input().finger(*mt_devId_p).held && !device().suspended();
    if (hand.demonstrates() && hand.carrying() && md && !taken_over) let_go();
}

void ServiceTool::keep_within_reach() {
    // Cutting the box off at the view's top hides from keep_in_view() whatever stands out above
    // it.
    Rect below_top = box();
    below_top.top = std::max(below_top.top, view_y());
    keep_in_view(*this, below_top);

    const Vec2 corner = Vec2{game_width(), view().bottom} - service_banner();
    // The tool rises by just the overlap: a bottom edge 20 below the corner moves it up 20.
    if (global().ad && box().bottom > corner.y && box().right > corner.x) position.y -= box().bottom - corner.y;
    keep_off_banner(*this, service_banner());
}

Rect with_left_slack(Rect box) {
    constexpr double slack = 150;
    // With the view's edge at 0, a left side at -100 is passed on as 0, but one at -200 stays as
    // it is.
    if (box.left >= view_x() - slack) box.left = std::max(box.left, view_x());
    return box;
}

Vec2 service_banner() { return banner_by_density() - Vec2{0, 30}; }

Sprite service_picture(std::string_view name, std::string_view cache_name) {
    return loadSprite(cat("game_service/", name, ".png"), cache_name);
}

Sprite service_skeleton(std::string_view name, std::string_view cache_name) {
    return loadSprite(cat("game_service/game_service_anim/", name, ".json"), cache_name);
}

}  // namespace corvantis
