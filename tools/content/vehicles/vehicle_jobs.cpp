#include "vehicles/vehicle_jobs.h"

#include "vehicles/puzzle_pictures.h"

namespace corvantis {
namespace {

Job puzzle_job(const std::shared_ptr<Artwork>& artwork, const std::string& key) {
    return {.name = cat("transport/", key),
            .inputs =
                [=] { return cat(code_version("pictures"), code_version("vehicles"), loaded_markup(*artwork, key)); },
            .make = [=](const fs::path& out) { write_puzzle_pictures(VehicleDrawing(*artwork, key), out); }};
}

}  // namespace

void plan_vehicles(Plan& plan) {
    const auto artwork = std::make_shared<Artwork>(plan.sources);
    for (const auto& key : vehicle_keys(plan.sources)) {
        plan.add(puzzle_job(artwork, key));
    }
}

}  // namespace corvantis
