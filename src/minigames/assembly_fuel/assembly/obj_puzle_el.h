#pragma once

#include "shell/kit/touch/mtObj.h"

namespace corvantis {

// A place on the contour that waits for its part. It goes when a piece snaps into it.
class obj_puzle_el : public mtObj {
public:
    explicit obj_puzle_el(int ind) : ind(ind) {}

    const int ind;        // every piece of this index fits
    double scale_el = 1;  // below 1 on the small wheel's slot: how far the big wheel's picture shrinks to fit it
};

}  // namespace corvantis
