#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "runtime/device/device.h"

namespace CLI {
class App;
}

namespace corvantis {

// What both programs are told on their command line. An empty path or locale means the usual one.
struct Options {
    Platform platform = Platform::android;
    Vec2 size{1280, 720};
    std::filesystem::path data_dir;
    std::filesystem::path content_dir;
    std::filesystem::path config;
    std::string locale;
    bool offline = false;
    std::optional<std::uint64_t> seed;

    // Only the game in its window has these.
    bool fullscreen = false;
    std::string deep_link;
};

void add_shared_options(CLI::App& command, Options& options);

// Parses the command line. Gives the program's exit code if it should stop here, having said why.
std::optional<int> parse_command_line(CLI::App& command, int argc, char** argv);

// The same for the game's own command line.
std::optional<int> parse_game_options(Options& options, int argc, char** argv);

}  // namespace corvantis
