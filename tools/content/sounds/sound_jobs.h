#pragma once

#include "frame/job.h"

namespace corvantis {

// One job for each row of the sound catalogue: a tune from sounds/NAME.abc, anything else from its recipe.
void plan_sounds(Plan& plan);

}  // namespace corvantis
