#include "shell/kit/touch/mtObj.h"

#include "runtime/world/queries.h"

namespace corvantis {

bool mtObj::hit_by(Vec2 point) const {
    if (mt_prec) return shape_contains(point);

    const Rect area = box();
    return !area.empty() && area.contains(point);
}

void release_all() {
    for (mtObj& target : each<mtObj>()) target.release();
}

}  // namespace corvantis
