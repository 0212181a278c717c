#pragma once

#include "frame/job.h"

namespace corvantis {

// The race's road pieces: their drawings, bent over the profiles that the wheels follow.
void plan_roads(Plan& plan);

}  // namespace corvantis
