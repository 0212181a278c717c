#include "kinds.h"

#include "pictures/picture_jobs.h"

namespace corvantis {

std::vector<Planner> content_kinds() {
    return {
        plan_pictures,
    };
}

}  // namespace corvantis
