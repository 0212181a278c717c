#pragma once

#include "minigames/common/riding_hand.h"

namespace corvantis {

class MiniGame;
class obj_gfuel_pistol;

// The earlier station's hand, which takes the gun to the tank.
class gas_help : public RidingHand {
public:
    gas_help(HintMode mode, Ref<MiniGame> station, const Ref<obj_gfuel_pistol>& gun);

private:
    void on_create() override;
    void on_ride_start() override { idd->depth = carried_depth; }
    void on_destroy() override { idd->mt_enable = true; }

    Ref<MiniGame> station;
};

}  // namespace corvantis
