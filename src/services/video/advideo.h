#pragma once

#include <optional>
#include <string_view>
#include "shell/kit/state/room.h"

namespace corvantis {

// Holds the installation's A/B group, and whether the video has been seen.
inline constexpr std::string_view advideo_ini = "advideo.ini";

// Sets the video advert up anew. The first time it is switched on, the installation's group is drawn.
void init_advideo(double enable = 0, double test_number = 0);

// Enters the video room if the advert can be shown, and says so. If not, the game goes on in `next_room`, or without
// one at the next stage.
bool advideo_play(std::optional<Room> next_room = std::nullopt);

}  // namespace corvantis
