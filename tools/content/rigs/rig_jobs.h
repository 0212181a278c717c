#pragma once

#include "pictures/artwork.h"

namespace corvantis {

// The skeletons of every .rig in content/.
void plan_rigs(Plan& plan);

// The skeletons of a rig whose text is not a file's. `path` is where that file would be.
Job rig_job(const std::shared_ptr<const Artwork>& artwork, const std::string& path, const std::string& text);

}  // namespace corvantis
