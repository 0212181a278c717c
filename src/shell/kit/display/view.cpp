#include "shell/kit/display/view.h"

#include "runtime/runtime.h"
#include "runtime/world/world.h"
#include "shell/kit/state/globals.h"

namespace corvantis {
namespace {

// How far a coordinate moves with the nearer edge; the middle third stays where it is.
double edge_shift(double coordinate, double reference_length, double margin) {
    if (coordinate < reference_length / 3) return -margin;
    return coordinate > reference_length * 2 / 3 ? margin : 0;
}

}  // namespace

void setup_view() {
    const Vec2 window = device().window_size();
    const auto [height, width] = std::minmax(window.x, window.y);
    // A paused game stays as it was laid out, so a window resized meanwhile only scales it and its screenshot.
    const bool paused = room() == rm_pause || room_persistent();
    if (height >= 1 && !paused) {
        const double ratio = std::clamp(width / height, ref_width / max_height, max_width / ref_height);
        const bool wide = ratio > ref_width / ref_height;
        const Vec2 visible = wide ? Vec2{ratio * ref_height, ref_height} : Vec2{ref_width, ref_width / ratio};

        global().view = Rect::around(Vec2{ref_width, ref_height} / 2, visible);
        global().display_size = wide ? Vec2{height * ratio, height} : Vec2{width, width / ratio};
        runtime().set_drawn_size(global().display_size);
    }
    camera() = view();
}

const Rect& view() { return global().view; }

double display_w() { return global().display_size.x; }
double display_h() { return global().display_size.y; }

void fix_pos(Instance& instance) {
    if (room() == rm_menu) instance.position.x = view_x() + instance.start_position.x;
}

void align_ui(Instance& instance) {
    const Vec2 start = instance.start_position;
    instance.position =
        start + Vec2{edge_shift(start.x, ref_width, -view_x()), edge_shift(start.y, ref_height, -view_y())};
}

}  // namespace corvantis
