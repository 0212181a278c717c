#pragma once

#include <string>
#include <string_view>

#include "audio/samples.h"

namespace corvantis {

// A few ABC notes on one General MIDI instrument (its number from 0, or "drums"). A plain note lasts 0.1 s.
Samples play_notes(std::string_view instrument, std::string_view notes);

// A whole ABC tune in stereo, as a loop: what rings on after its last beat sounds over its first. A fault in it is
// reported at its line of `source`.
Samples play_tune(const std::string& abc, std::string_view source);

}  // namespace corvantis
