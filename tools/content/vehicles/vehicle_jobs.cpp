/*
 * Plans two jobs per vehicle key, one that draws puzzle pictures and one that makes the garage
 * skeleton from rig text put together here. Both share one Artwork, and the puzzle lambdas hold
 * its shared_ptr by value, so it lives on after planning ends. The rig text is built during
 * planning, while VehicleDrawing is constructed only when make runs.
 */
#include "vehicles/vehicle_jobs.h"

#include <array>

#include "rigs/rig_jobs.h"
#include "vehicles/puzzle_pictures.h"

namespace corvantis {
namespace {

// The rooms hide and show these on whatever vehicle they are given.
constexpr std::array slots_of_every_vehicle{
    "wheel-1", "wheel-2",    "wheel-3",     "wheel_1",      "wheel_2",      "wheel_3",      "cargo_1",     "cargo_2",
    "cargo_3", "circle_big", "circle_big2", "stock_item_0", "stock_item_1", "stock_item_2", "stock_item_3"};

// vehicles/KEY.inc holds what only that vehicle's skeleton has.
std::string garage_rig(const Artwork& artwork, const std::string& key) {
    std::string rig = cat("vehicle v ", key, " at 0 ", vehicle_limits.bottom, " bare\ninclude vehicles/garage.inc\n");
    const SvgFile& drawing = artwork.file(vehicle_source(key));
    // A slot id that the drawing lacks is declared as a part, so a drawing without wheel-3 gets
    // "part wheel-3" and one that has it gets no line.
    for (const auto* slot : slots_of_every_vehicle) {
        if (!drawing.ids.contains(slot)) rig += cat("part ", slot, "\n");
    }
    if (const std::string own = with_extension(drawing.path, ".inc"); artwork.sources.has(own))
        rig += cat("include ", own, "\n");
    return rig;
}

Job puzzle_job(const std::shared_ptr<Artwork>& artwork, const std::string& key) {
    return {
        .name = cat("transport/", key),
        .inputs = [=] { return cat(code_version("pictures"), code_version("vehicles"), loaded_markup(*artwork, key)); },
        .make = [=](const fs::path& out) { write_puzzle_pictures(VehicleDrawing(*artwork, key), out); }};
}

}  // namespace

void plan_vehicles(Plan& plan) {
    const auto artwork = std::make_shared<Artwork>(plan.sources);
    for (const auto& key : vehicle_keys(plan.sources)) {
        plan.add(puzzle_job(artwork, key));
        plan.add(rig_job(artwork, cat("garage/", key, "_garage.rig"), garage_rig(*artwork, key)));
    }
}

}  // namespace corvantis
