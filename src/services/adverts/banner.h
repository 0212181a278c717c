#pragma once

#include "runtime/base/geometry.h"

// How the mini-games steer the banner in the screen's top-left corner.
namespace corvantis {

// Makes sure that the banner is on display, or on its way.
void set_banner();

// Whether the current stage's field scene needs the banner's corner; if so, `hide` hides it.
bool banner_off(bool hide);

// Hides the banner if it would cover the vehicle, and says whether it did.
bool show_banner(const Rect& vehicle_box);

// The banner's size in layout units, as the advert service reports it.
Vec2 banner_size();

// The desktop has no banner: this marks where it would be.
void draw_banner_placeholder();

// The glow around the banner, on the GUI layer.
void draw_banner_frame();

}  // namespace corvantis
