#pragma once

namespace corvantis {

// Starts the current room's tune and stops the others. A tune that is playing runs on from room to room.
void play_room_music();

}  // namespace corvantis
