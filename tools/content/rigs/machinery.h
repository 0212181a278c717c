#pragma once

#include "rigs/take.h"

// What follows from the motions without being asked for.
namespace corvantis::rigs {

// Moves the layers against the camera, and brings scrolled copies round again.
void slide_scenery(Take& take);

// Wheels turn as far as their owner travels on the ground.
void roll_wheels(Take& take);

// Bodies lean as they start and stop, and throb with the engine.
void rock_vehicles(Take& take);

void stretch_links(const Rig& rig, Moment& moment);

}  // namespace corvantis::rigs
