#pragma once

#include "pictures/artwork.h"
#include "rigs/rig.h"

namespace corvantis::rigs {

// `path` names the rig in messages, and says where its skeleton goes and where its pictures are looked for.
Rig read_rig(const Artwork& artwork, const std::string& path, std::string_view text);

}  // namespace corvantis::rigs
