#pragma once

#include "shell/kit/display/labels.h"

namespace corvantis {

// Switches the text table to the current language.
void oru_scr_change_loc();

// Renders the slots of spr_text() anew from the text table: all of them, or those from one on.
void render_shared_labels(TextSlot first = {});

}  // namespace corvantis
