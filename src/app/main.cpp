/*
 * Reads the options, then runs the game in its window; an exception ends it with a logged line.
 */
#include <exception>

#include "app/game.h"
#include "runtime/base/log.h"
#include "runtime/device/window_loop.h"

int main(int argc, char** argv) {
    using namespace corvantis;

    Options options;
    // Zero also stops here, as after --help.
    if (const auto exit_code = parse_game_options(options, argc, argv)) return *exit_code;

    try {
        Game game{options, Game::Audience::child};
        run_in_window(game.window());
        return 0;
    } catch (const std::exception& error) {
        log_line("corvantis: ", error.what());
        return 1;
    }
}
