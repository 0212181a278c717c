#pragma once

#include "frame/job.h"

namespace corvantis {

// One planner for each kind of source in content/.
std::vector<Planner> content_kinds();

}  // namespace corvantis
