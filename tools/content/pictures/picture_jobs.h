#pragma once

#include "frame/job.h"

namespace corvantis {

// A PNG for each SVG that has a viewBox, or for each of its <output> elements.
void plan_pictures(Plan& plan);

}  // namespace corvantis
