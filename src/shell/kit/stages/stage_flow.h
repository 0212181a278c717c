#pragma once

namespace corvantis {

// Stores the progress, and enters that stage of the current house, or the carousel after the last.
void set_next_lvl(int next_stage);

}  // namespace corvantis
