#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace corvantis {

// The compiler's "vehicles" subcommand.
struct VehicleCommand {
    std::vector<std::string> patterns;  // parts of keys; none for every vehicle
    std::filesystem::path fleet_sheet_file;
    std::filesystem::path puzzle_sheet_file;

    // Writes the sheets that are asked for, or else prints the puzzle's rows. Returns the exit status.
    int run(const std::filesystem::path& source_dir) const;
};

}  // namespace corvantis
