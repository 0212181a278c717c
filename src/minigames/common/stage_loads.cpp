/*
 * Looks up what the current stage loads and onto which vehicle, and turns that into slots shown on
 * the vehicle's skeleton. The vehicle and its loads are both read through current_loading, so they
 * come from the same row. stow_load shows one load; show_loads_on_board clears the slots first and
 * then calls it for each item.
 */
#include "minigames/common/stage_loads.h"

#include <algorithm>

#include "minigames/common/vehicle.h"
#include "runtime/base/strings.h"
#include "runtime/skeleton/skeleton.h"
#include "shell/kit/stages/stage_tables.h"

namespace corvantis {
namespace {

constexpr std::string_view roll_lorry = "g24_truck";
// What is poured into a spreader lies in its hopper as a heap, on those that have one drawn.
constexpr std::string_view heaps[] = {"granules", "heap"};

struct Loading {
    int house;
    int stage;
    LoadingVehicle vehicle;
    std::array<std::string_view, cargo_count> cargo;
    bool animated = false;
};

constexpr Loading loadings[] = {
    {wheat, 4, {"g5_truck"}, {"bag_2", "bag_5"}},
    {wheat, 6, {"g7_rotary_spreaders", Stowage::anim_gruz}, {"bag_1", "bag_1"}, true},
    {strawberry, 1, {"g5_truck"}, {"hose", "bochka"}},
    {strawberry, 4, {"g18_transplanter"}, {"strawbery_1", "strawbery_2"}},
    {corn, 0, {"g21_fertilizer_spreader", Stowage::anim_gruz}, {"box_manure_1", "box_manure_2"}},
    {corn, 3, {"g5_truck"}, {"barrel_1", "barrel_1"}},
    {corn, 11, {"g24_truck", Stowage::is_cargo}, {"roll_1", "roll_1"}},
    {sunflower, 1, {"g5_truck"}, {"meshok_2", "meshok_3"}},
    {sunflower, 3, {"g27_pickup", Stowage::is_cargo}, {"scarecrow_1", "scarecrow_2"}},
    {citrus, 0, {"g21_fertilizer_spreader", Stowage::anim_gruz}, {"box_manure_1", "box_manure_2"}, true},
    {citrus, 1, {"g27_pickup"}, {"sajency_1", "sajency_2"}},
    {citrus, 2, {"g27_pickup"}, {"cistern", "fertilizers"}},
    {citrus, 10, {"g24_truck", Stowage::is_cargo}, {"roll", "roll"}},
};
// Used when no row matches; its own house and stage are never compared.
constexpr Loading any_other_loading{0, 0, {"g5_truck"}, {"bag_1", "bag_1"}};

const Loading& current_loading() {
    // The first match wins, so of two rows for one stage the lower would have no effect.
    const auto* row =
        std::ranges::find_if(loadings, [](const Loading& each) { return stage_is(each.house, each.stage); });
    return row != std::end(loadings) ? *row : any_other_loading;
}

}  // namespace

LoadingVehicle get_ts_load() { return current_loading().vehicle; }

// An item other than 0 or 1 makes at() throw.
Cargo scr_gruz_selector(int item) { return {current_loading().cargo.at(item), current_loading().animated}; }

void hide_poured_heap(Skeleton& vehicle) {
    for (const std::string_view heap : heaps) vehicle.hide_slot(heap);
}

void stow_load(Skeleton& vehicle, const LoadingVehicle& loaded, std::string_view cargo, int item) {
    // The cargo and the item play no part here: either load brings up whichever heaps the vehicle
    // has, and the second one adds nothing more.
    if (loaded.stowage == Stowage::anim_gruz) {
        for (const std::string_view heap : heaps) {
            if (!vehicle.has_slot(heap)) continue;
            // A heap that the drawing keeps hidden has no picture in its slot until it is given one.
            if (vehicle.attachment(heap).empty()) vehicle.set_attachment(heap, heap);
            vehicle.show_slot(heap);
        }
        return;
    }

    if (loaded.stowage == Stowage::is_cargo) {
        // The rolls on this lorry need chocks as well: item 0 shows circle_big2 with cargo_1, item
        // 1 shows circle_big with cargo_2.
        if (loaded.key == roll_lorry) vehicle.show_slot(item == 0 ? "circle_big2" : "circle_big");
        vehicle.show_slot(cat("cargo_", item + 1));
    } else if (cargo.starts_with("sajency_")) {
        // Saplings go by name and not by item, into slots 2 and 3, and no attachment is set for
        // them.
        vehicle.show_slot(cargo == "sajency_1" ? "stock_item_2" : "stock_item_3");
    } else {
        const std::string slot = cat("stock_item_", item);
        // On wheat stage 4, item 1 puts bag_5 into stock_item_1.
        vehicle.set_attachment(slot, cargo);
        vehicle.show_slot(slot);
    }
}

void show_loads_on_board(Skeleton& vehicle, std::string_view key) {
    const LoadingVehicle loaded = get_ts_load();
    if (!scr_chek_start_load() || loaded.key != key) return;

    // Everything is hidden before anything is shown: stow_load only adds, so earlier loads would
    // otherwise stay in sight beside the new ones.
    hide_cargo(vehicle);
    hide_stock_items(vehicle);
    hide_poured_heap(vehicle);
    for (int item = 0; item < cargo_count; ++item) stow_load(vehicle, loaded, scr_gruz_selector(item).name, item);
}

}  // namespace corvantis
