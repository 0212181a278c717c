#pragma once

#include "frame/job.h"

namespace corvantis {

// For each drawing in vehicles/: its puzzle pictures and its garage skeleton.
void plan_vehicles(Plan& plan);

}  // namespace corvantis
