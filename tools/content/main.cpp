#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "frame/compile.h"
#include "kinds.h"
#include "vehicles/vehicle_command.h"

using namespace corvantis;

int main(int argc, char** argv) {
    CompileOptions options{.source_dir = CONTENT_DIR, .compiled_dir = COMPILED_DIR, .progress = &std::cout};

    CLI::App app("Compiles the sources in content/ into the files that the game loads.");
    app.add_option("--source", options.source_dir, "The folder of sources")->check(CLI::ExistingDirectory);
    app.add_option("--out", options.compiled_dir, "The folder that gets content/ and packs/");
    app.add_option("--cache", options.cache_dir, "Where finished jobs are kept")->envname("CORVANTIS_CONTENT_CACHE");
    app.add_option("--only", options.only, "Only the jobs whose name holds one of these patterns");

    VehicleCommand vehicles;
    auto* about_vehicles = app.add_subcommand("vehicles", "Prints the puzzle's rows, or draws sheets of the vehicles");
    about_vehicles->add_option("keys", vehicles.patterns, "Only the vehicles whose key holds one of these");
    about_vehicles->add_option("--sheet", vehicles.fleet_sheet_file, "A PNG of them side by side");
    about_vehicles->add_option("--puzzles", vehicles.puzzle_sheet_file, "A PNG of their limits, slots and pieces");

    CLI11_PARSE(app, argc, argv);
    if (*about_vehicles) return vehicles.run(options.source_dir);
    if (options.cache_dir.empty()) options.cache_dir = options.compiled_dir / "content-cache";

    const CompileReport report = compile_content(content_kinds(), options);
    for (const auto& error : report.errors) std::cerr << error << "\n";
    if (!report.errors.empty()) return EXIT_FAILURE;
    std::cout << cat("Content: ", report.file_count, " files, ", report.made.size(), " jobs made anew\n");
    return EXIT_SUCCESS;
}
