#pragma once

#include "runtime/base/geometry.h"

namespace corvantis {

class Instance;

// Every room is laid out for the reference size. A wider or taller screen shows more around it, up to the limit.
inline constexpr double ref_width = 1024;
inline constexpr double ref_height = 575;
inline constexpr double max_width = 1440;
inline constexpr double max_height = 800;

// Fits the camera and the drawn area to the window. The world calls it before every room.
void setup_view();

// The visible area as it was fitted. Only the race moves its camera() away from it.
const Rect& view();
inline double view_x() { return view().left; }
inline double view_y() { return view().top; }
inline double game_width() { return view().width(); }
inline double game_height() { return view().height(); }
inline double view_x_2() { return view().right; }
inline double view_y_2() { return view().bottom; }

// The size of the drawn area, in pixels of the window.
double display_w();
double display_h();

// The logo room is fitted as every other room is.
inline void setup_view_start() { setup_view(); }

// On the map, makes the instance's start x count from the view's left edge.
void fix_pos(Instance& instance);

// Keeps an instance that was laid out near an edge of the reference area as near to that edge of the screen.
void align_ui(Instance& instance);

}  // namespace corvantis
