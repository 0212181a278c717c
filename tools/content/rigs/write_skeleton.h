#pragma once

#include "rigs/take.h"

namespace corvantis::rigs {

// Writes one of the rig's files under `out`: the skeleton, its atlas and its page.
void write_skeleton(const Rig& rig, const Performance& performance, int file, const fs::path& out);

}  // namespace corvantis::rigs
