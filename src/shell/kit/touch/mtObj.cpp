/*
 * Hit-testing for touch targets, and a way to drop them all at once.
 */
#include "shell/kit/touch/mtObj.h"

#include <algorithm>

#include "runtime/world/queries.h"

namespace corvantis {

bool mtObj::hit_by(Vec2 point) const {
    if (mt_prec) return shape_contains(point);

    const Rect area = box();
    if (area.empty()) return false;
    const Vec2 reach{std::max(area.width(), mt_reach.x), std::max(area.height(), mt_reach.y)};
    // Each side grows separately: a 20 by 60 box with a reach of 50 by 50 is hit within 50 by 60.
    return Rect::around(area.centre(), reach).contains(point);
}

void release_all() {
    for (mtObj& target : each<mtObj>()) target.release();
}

}  // namespace corvantis
