#pragma once

#include "runtime/world/queries.h"

namespace corvantis {

// A window whose tap leads on to another house. Its tap is disarmed while the pause screen parks the game under it.
class HousePreview {
public:
    virtual void arm_tap(bool armed) = 0;

protected:
    ~HousePreview() = default;
};

inline void arm_house_previews(bool armed) {
    for (HousePreview& preview : each<HousePreview>()) preview.arm_tap(armed);
}

}  // namespace corvantis
