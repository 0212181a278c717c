#pragma once

namespace corvantis {

// Opens the game's page in the store; the rate prompt is not offered again.
void scr_rate();

// Opens the page on which a parent can write to us.
void scr_feedback();

}  // namespace corvantis
