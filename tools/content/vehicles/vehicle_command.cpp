/*
 * Picks vehicles by key, then writes one or both sheets, or prints puzzle rows if no sheet file is
 * given. The try block spans the whole function, so a standard exception from reading, drawing or
 * writing ends as a message and a failure status.
 */
#include "vehicles/vehicle_command.h"

#include <cstdlib>
#include <iostream>

#include "vehicles/puzzle_layout.h"
#include "vehicles/vehicle_sheets.h"

namespace corvantis {

int VehicleCommand::run(const fs::path& source_dir) const try {
    const Sources sources(source_dir);
    const Artwork artwork(sources);
    auto keys = vehicle_keys(sources);
    // A key stays if it contains at least one pattern; without patterns they all stay.
    std::erase_if(keys, [this](const std::string& key) {
        const auto is_in_key = [&](const std::string& pattern) { return key.find(pattern) != std::string::npos; };
        return !patterns.empty() && std::ranges::none_of(patterns, is_in_key);
    });
    if (keys.empty()) throw std::runtime_error("no vehicle has such a key");

    if (!fleet_sheet_file.empty()) write_bytes(fleet_sheet_file, encode_png(fleet_sheet(artwork, keys), {}));
    if (!puzzle_sheet_file.empty()) write_bytes(puzzle_sheet_file, encode_png(puzzle_sheet(artwork, keys), {}));
    if (fleet_sheet_file.empty() && puzzle_sheet_file.empty()) {
        for (const auto& key : keys) std::cout << puzzle_rows(VehicleDrawing(artwork, key)) << "\n";
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return EXIT_FAILURE;
}

}  // namespace corvantis
