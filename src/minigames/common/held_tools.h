#pragma once

#include "runtime/world/instance.h"

// What keeps a dragged thing where the child can see it. Call these in the end step while it is held.
namespace corvantis {

// `box` is the tool's box in the room, where that is not simply tool.box().
void keep_in_view(Instance& tool);
void keep_in_view(Instance& tool, const Rect& box);

// Moves the tool down from under a banner of that size, while adverts are on.
void keep_off_banner(Instance& tool, Vec2 banner);
void keep_off_banner(Instance& tool, const Rect& box, Vec2 banner);

// The banner's size as worked out from the display's density, and as the advert service reports it, with a margin.
Vec2 banner_by_density();
Vec2 banner_by_service();

void keep_off_pause_button(Instance& tool);

// The white rim that says "you can take this". Draw the picture itself afterwards.
void draw_white_outline(const Sprite& sprite, double frame, const Placement& placement);

}  // namespace corvantis
