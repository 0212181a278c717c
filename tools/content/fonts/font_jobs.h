#pragma once

#include "frame/job.h"

namespace corvantis {

// The game sets its texts in its own "fonts/" folder only. The fonts come from Debian's packages, with their licences.
void plan_fonts(Plan& plan);

}  // namespace corvantis
