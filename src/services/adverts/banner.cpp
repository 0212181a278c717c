/*
 * Decides when the banner must make way for a mini-game, and draws what surrounds it. Loading,
 * showing and hiding go through ads(), whose alarms do the waiting, while adverts() is asked
 * directly for the banner's state and size. That size is in GUI units: the frame uses it as it is,
 * and the check against the vehicle converts it first.
 */
#include "services/adverts/banner.h"

#include "platform/adverts.h"
#include "runtime/device/device.h"
#include "runtime/graphics/draw.h"
#include "runtime/world/world.h"
#include "services/adverts/mediation.h"
#include "shell/kit/display/view.h"
#include "shell/kit/stages/houses.h"
#include "shell/kit/state/globals.h"
#include "shell/kit/support/maths.h"

namespace corvantis {
namespace {

constexpr Colour frame_colour = rgb_to_bgr(0xE9FFA6);

bool scene_needs_corner(int house, int stage) {
    switch (house) {
        case wheat: return any_equals(stage, 5, 11);
        case strawberry: return stage == 2;
        case corn: return any_equals(stage, 1, 3, 9, 10, 11, 12);
        case sunflower: return any_equals(stage, 1, 5, 6);
        case citrus: return any_equals(stage, 1, 10);
        case seasonal_house: return any_equals(stage, 0, 1, 2, 3);
        default: return false;
    }
}

}  // namespace

void set_banner() {
    if (!global().ad || adverts().banner_on_display()) return;

    // A banner that isn't loaded goes the long way round: the alarm finds none, has one added, and
    // the load answer brings it up.
    adverts().banner_loaded() ? ads().show_banner_now() : ads().show_banner_when_loaded();
}

bool banner_off(bool hide) {
    const bool listed = scene_needs_corner(global().cur_chapter, global().cur_stage);
    if (listed && hide) ads().hide_banner();
    return listed;
}

// It only ever hides: a banner hidden here comes back through another call, such as set_banner.
bool show_banner(const Rect& vehicle_box) {
    const bool covered =
        Rect::at(view().top_left(), on_desktop() ? Vec2{500, 200} : banner_size()).overlaps(vehicle_box);
    if (covered) ads().hide_banner();
    return covered;
}

Vec2 banner_size() {
    const Vec2 gui = device().gui_size();
    // With a GUI 2048 wide and a layout 1024 wide, a banner 640 wide counts as 320.
    return scaled(adverts().banner_size(), {game_width() / gui.x, game_height() / gui.y});
}

void draw_banner_placeholder() {
    if (on_desktop()) draw_rectangle(Rect::at(camera().top_left(), {320, 60}), colours::black, 0.5);
}

void draw_banner_frame() {
    const Vec2 size = adverts().banner_size();
    // A banner 640 wide gets a solid border of 2 and a glow of 10.
    const double hard = size.x / 320;
    const double soft = 5 * hard;
    const Rect inner{-hard, -hard, size.x + hard, size.y + hard};
    draw_rectangle(inner, frame_colour);

    // Clockwise from the top right; each corner is cut, so it has two outer points.
    const std::pair<Vec2, double> corners[] = {{{inner.right, inner.top}, 0},
                                               {{inner.right, inner.bottom}, -90},
                                               {{inner.left, inner.bottom}, -180},
                                               {{inner.left, inner.top}, -270},
                                               {{inner.right, inner.top}, 0}};
    std::vector<StripPoint> glow;
    for (const auto& [corner, turn] : corners) {
        for (const Vec2 outwards : {Vec2{soft / 2, -soft}, Vec2{soft, -soft / 2}}) {
            glow.push_back({corner, frame_colour, 1});
            glow.push_back({corner + rotated(outwards, turn), frame_colour, 0.2});
        }
    }
    // Five entries of four points make 20, of which 18 remain.
    glow.resize(glow.size() - 2);  // the ring closes at the first corner's first point
    draw_triangle_strip(glow);
}

}  // namespace corvantis
