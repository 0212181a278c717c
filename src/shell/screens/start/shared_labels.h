#pragma once

namespace corvantis {

// Switches the text table to the current language.
void oru_scr_change_loc();

// Renders every slot of spr_text() anew from the text table.
void render_shared_labels();

}  // namespace corvantis
