#pragma once

#include <filesystem>
#include <optional>

#include "harness/headless_game.h"
#include "playtest/child.h"

// The playtest program's commands. Each gives the program's exit code.
namespace corvantis {

struct PlayOptions {
    std::optional<int> house;  // none: the whole game, from the logo
    std::optional<int> stage;  // none: the whole house
    Style style = Style::eager;
    bool veteran = false;
    bool sound_off = false;
    int monkey_frames = 3000;  // for each stage
    std::filesystem::path shots;
    std::filesystem::path report;
};

int play(const Options& options, const PlayOptions& what);

// Answers the commands on standard input, one line each.
int drive(const Options& options);

// Times every kind of room with each frame drawn and finished.
int bench(const Options& options, const std::filesystem::path& report);

}  // namespace corvantis
