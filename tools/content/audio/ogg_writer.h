#pragma once

#include <string>

#include "audio/samples.h"

namespace corvantis {

// The bytes of an Ogg Vorbis file, the same for the same samples. `quality` runs from -0.1 (smallest) to 1.
std::string encode_ogg(const Samples& samples, float quality);

}  // namespace corvantis
