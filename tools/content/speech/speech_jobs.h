#pragma once

#include "frame/job.h"

namespace corvantis {

// "sound/CODE/NAME.ogg" for every phrase of content/speech/phrases.txt in every language that it lists.
void plan_speech(Plan& plan);

}  // namespace corvantis
