#pragma once

#include "shell/kit/display/labels.h"

namespace corvantis {

// Builds the text table, in the current language. The global controller does it once, as it comes to life.
void oru_scr_loc_text();
// Switches the text table's texts to the current language; its keys stay.
void oru_scr_change_loc();

// Renders the slots of spr_text() anew from the text table: all of them, or those from one on.
void render_shared_labels(TextSlot first = {});

}  // namespace corvantis
