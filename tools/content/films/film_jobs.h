#pragma once

#include "frame/job.h"

namespace corvantis {

// An Ogg Theora video with sound for each ".film": a camera's pans over drawings, and a plucked tune.
void plan_films(Plan& plan);

}  // namespace corvantis
