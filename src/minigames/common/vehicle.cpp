/*
 * Sets and hides the loads in the slots of a vehicle's skeleton, and builds sound and phrase names
 * from the digits in a vehicle's key. The house's loads come from a table searched by vehicle and
 * current chapter, and a pair that isn't in it leaves the skeleton as it was.
 */
#include "minigames/common/vehicle.h"

#include "shell/kit/sound/obj_fsnd.h"
#include "shell/kit/sound/snd.h"
#include "shell/kit/stages/stage_tables.h"
#include "shell/kit/state/globals.h"

namespace corvantis {
namespace {

struct HouseCargo {
    std::string_view vehicle;
    int house;
    std::array<std::string_view, 3> loads;
    // The lorry keeps its loads in "stock_item_0" and "stock_item_1"; the others in "cargo_1" to "cargo_3".
    bool on_stock_items = false;
};

constexpr HouseCargo house_cargoes[] = {
    {"g20_fair_truck", strawberry, {"klubnichka", "klubnichka2", "klubnichka3"}},
    {"g20_fair_truck", corn, {"bag", "bag", "bag"}},
    {"g20_fair_truck", sunflower, {"box_oil_1", "box_oil_2", "box_oil_3"}},
    {"g20_fair_truck", citrus, {"packaging", "packaging", "packaging"}},
    {"g24_truck", corn, {"roll", "roll"}},
    {"g24_truck", citrus, {"roll_2", "roll_3"}},
    // On the road from the grove to the works, with the oranges that the cart tipped into its crates.
    {"g5_truck", citrus, {"oranges", "oranges"}, true},
};

}  // namespace

// The two circles are the chocks that stow_load shows under rolls, so they must go together with
// the cargo.
void hide_cargo(Skeleton& vehicle) {
    for (const char* slot : {"cargo_1", "cargo_2", "cargo_3", "circle_big", "circle_big2"}) vehicle.hide_slot(slot);
}

// Slots 0 and 1 take loads by item number, and 2 and 3 are the ones stow_load uses for saplings.
void hide_stock_items(Skeleton& vehicle) {
    for (int item = 0; item < 4; ++item) vehicle.hide_slot(cat("stock_item_", item));
}

void show_house_cargo(Skeleton& skeleton, std::string_view vehicle) {
    for (const HouseCargo& cargo : house_cargoes) {
        if (cargo.vehicle != vehicle || cargo.house != global().cur_chapter) continue;

        // Stops at the first empty name: the g24_truck rows give two loads, so cargo_3 keeps what
        // it had.
        for (std::size_t slot = 0; slot < cargo.loads.size() && !cargo.loads[slot].empty(); ++slot) {
            // The two sets of slots count from different numbers: load 0 goes to stock_item_0 or
            // to cargo_1.
            const std::string name = cargo.on_stock_items ? cat("stock_item_", slot) : cat("cargo_", slot + 1);
            skeleton.set_attachment(name, cargo.loads[slot]);
        }
    }
}

void play_engine_start(std::string_view vehicle) { snd(cat("h", vehicle_digits(vehicle), "_engine_start")); }

std::string vehicle_phrase(std::string_view prefix, std::string_view vehicle) {
    // The mower counts as 0 whatever the digits in its key, so "ph_lets_fuel" becomes
    // "ph_lets_fuel0_" before one of the three is chosen.
    return random_phrase(cat(prefix, vehicle == tractor_mower ? "0" : vehicle_digits(vehicle), "_"), 3);
}

void speak_praise() { snd_lfplay(random_phrase("gc_inspiration_", 10)); }

}  // namespace corvantis
