#pragma once

#include <string>
#include <string_view>
#include <vector>

// What differs from one stage's field scene to the next.
namespace corvantis {

// Puts the current stage's backdrop on the shared background, and gives its skeleton files from back to front.
// None for a stage that has no scene.
std::vector<std::string_view> get_stage_anim();

// Where one of those files lies.
std::string stage_anim_path(std::string_view file);

// Fills queue_sfx with the current stage's sounds: an action's, an idle's, an action's...
void get_queue_sfx();

}  // namespace corvantis
