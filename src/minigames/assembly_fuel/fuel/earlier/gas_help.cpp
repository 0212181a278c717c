/*
 * Sends a hand from the gun to its tank; if the carried item's `md` is already set at creation, it
 * stops the station's hint timer and destroys itself.
 */
#include "minigames/assembly_fuel/fuel/earlier/gas_help.h"

#include "minigames/assembly_fuel/fuel/earlier/obj_gfuel_pistol.h"
#include "minigames/common/mini_game.h"

namespace corvantis {

gas_help::gas_help(HintMode mode, Ref<MiniGame> station, const Ref<obj_gfuel_pistol>& gun)
    : RidingHand(gun, gun->tank, mode), station(std::move(station)) {}

void gas_help::on_create() {
    RidingHand::on_create();
    depth = -400;
    if (!idd->md) return;

    station->stop_hint_timer();
    destroy();
}

}  // namespace corvantis
