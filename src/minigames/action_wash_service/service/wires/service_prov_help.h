#pragma once

#include "minigames/common/riding_hand.h"
#include "shell/screens/hints/obj_help_drag.h"

namespace corvantis {

// The hand that shows a plug the way to its socket.
class service_prov_help : public RidingHand {
public:
    service_prov_help(Ref<HintItem> plug, Vec2 socket, HintMode mode) : RidingHand(std::move(plug), socket, mode) {}

private:
    void on_step() override;
    void on_ride_end() override {}  // the plug glides home by itself
    void on_destroy() override;
};

}  // namespace corvantis
