/*
 * Turns a command line into an Options object by way of CLI11. add_shared_options() registers what
 * both programs accept, parse_game_options() adds what only the game takes, and
 * parse_command_line() runs the parser and reduces the outcome to an exit code or nothing. The
 * registered options write through references, so the Options object must live until parsing is
 * over.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <regex>

#include "app/installation.h"
#include "runtime/base/strings.h"

namespace corvantis {
namespace {

constexpr int smallest_side = 64;
constexpr int largest_side = 4096;
constexpr int usage_error = 2;

const std::map<std::string, Platform> platforms{
    {"android", Platform::android}, {"ios", Platform::ios}, {"desktop", Platform::desktop}};

Vec2 parse_size(const std::string& text) {
    std::smatch sides;
    // The whole text has to match, so "1280x720" passes and "1280x720px" does not.
    if (std::regex_match(text, sides, std::regex{R"((\d{1,5})x(\d{1,5}))"})) {
        const Vec2 size{std::stod(sides[1]), std::stod(sides[2])};
        // Both limits are allowed: 64x4096 is accepted, while 63x100 and 100x4097 are refused.
        if (std::min(size.x, size.y) >= smallest_side && std::max(size.x, size.y) <= largest_side) return size;
    }
    // CLI11 counts this as a parse error, so parse_command_line() catches it like any other
    // mistake on the line.
    throw CLI::ValidationError("--size", cat("expected WxH, each from ", smallest_side, " to ", largest_side));
}

}  // namespace

void add_shared_options(CLI::App& command, Options& options) {
    command.set_version_flag("--version", cat("Corvantis ", game_version()));
    // The check against the same map runs before the callback, so at() is only asked for names it
    // holds.
    command
        .add_option_function<std::string>(
            "--platform", [&options](const std::string& name) { options.platform = platforms.at(name); },
            "What to behave as (default android); desktop has the developer tools")
        ->check(CLI::IsMember(platforms));
    command
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.size = parse_size(text); },
            "The window's size (default 1280x720)")
        ->type_name("WxH");
    command.add_option("--data-dir", options.data_dir, "Where progress and downloads are kept")->type_name("DIR");
    command.add_option("--content-dir", options.content_dir, "The compiled content")->check(CLI::ExistingDirectory);
    command.add_option("--config", options.config, "A settings file in place of corvantis.json")
        ->check(CLI::ExistingFile);
    command.add_option("--locale", options.locale, "The device's language")->type_name("CODE");
    command.add_flag("--offline", options.offline, "Behave as if there were no network");
    command.add_option("--seed", options.seed, "Makes every run the same")->type_name("N");
}

std::optional<int> parse_command_line(CLI::App& command, int argc, char** argv) {
    command.failure_message([](const CLI::App* app, const CLI::Error& error) {
        return cat(app->get_name(), ": ", error.what(), " (see --help)\n");
    });
    try {
        command.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // --help and --version arrive here as errors too; exit() prints their text and returns 0.
        // The library's other codes are all folded into 2.
        return command.exit(error) == 0 ? 0 : usage_error;
    }
}

std::optional<int> parse_game_options(Options& options, int argc, char** argv) {
    CLI::App command{"Corvantis: farm machines for small children.", "corvantis"};
    add_shared_options(command, options);
    command.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    // Without leading dashes the name makes this a positional argument.
    command.add_option("deep-link", options.deep_link, "A link for the game to follow");
    return parse_command_line(command, argc, argv);
}

}  // namespace corvantis
