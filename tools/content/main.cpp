/*
 * Reads the command line and runs one of three things: the vehicles command, a review sheet, or a
 * compile when neither subcommand is given. Parsing writes straight into the option structs, which
 * already hold the defaults. A sheet first compiles the jobs under review. The errors of a compile
 * or a sheet go to stderr and come back as false, which main turns into EXIT_FAILURE.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "frame/compile.h"
#include "kinds.h"
#include "review/review.h"
#include "vehicles/vehicle_command.h"

using namespace corvantis;

namespace {

// CLI11 keeps references to the fields of review, so it has to live until the command line is
// parsed.
CLI::App& add_sheet_command(CLI::App& app, ReviewOptions& review) {
    CLI::App& sheet = *app.add_subcommand("sheet", "Draws pictures side by side, and animations as strips of frames");
    sheet.add_option("output", review.output, "The PNG to write")->required();
    sheet.add_option("items", review.items, "Compiled files or patterns, rigs, SVGs or #pieces")->required();
    sheet.add_option("--animation", review.animations, "Only these animations");
    sheet.add_option("--frames", review.frames, "How many frames of each animation")->check(CLI::PositiveNumber);
    sheet.add_option("--at", review.moments, "The frames at these seconds instead");
    sheet.add_option("--columns", review.columns, "Pictures to a row");
    sheet.add_option("--width", review.width, "In pixels")->check(CLI::Range(200, 8000));
    sheet.add_option("--skin", review.skin, "The skin that skeletons wear");
    sheet.add_option("--shape", review.shape, "The screen around a scene: 16:9, 4:3, wide or all");
    return sheet;
}

// True when there were no errors; otherwise they are printed and the summary is left out.
bool compile(const CompileOptions& options) {
    const CompileReport report = compile_content(content_kinds(), options);
    for (const auto& error : report.errors) std::cerr << error << "\n";
    if (!report.errors.empty()) return false;
    std::cout << cat("Content: ", report.file_count, " files, ", report.made.size(), " jobs made anew\n");
    return true;
}

bool review_content(const ReviewOptions& review, CompileOptions options) {
    try {
        // Replaces what --only gave; options is a copy, so the caller's stay as they were. With an
        // empty list nothing is compiled before the sheet is drawn.
        options.only = jobs_under_review(review, options);
        if (!options.only.empty() && !compile(options)) return false;
        write_review_sheet(review, options);
        return true;
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return false;
    }
}

}  // namespace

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

    ReviewOptions review;
    const CLI::App& sheet = add_sheet_command(app, review);

    CLI11_PARSE(app, argc, argv);
    if (*about_vehicles) return vehicles.run(options.source_dir);
    // Set after parsing because it depends on --out: with --out build the cache is
    // build/content-cache, unless --cache or the environment variable names another.
    if (options.cache_dir.empty()) options.cache_dir = options.compiled_dir / "content-cache";

    // A CLI::App is true once its subcommand was given.
    return (sheet ? review_content(review, options) : compile(options)) ? EXIT_SUCCESS : EXIT_FAILURE;
}
