#pragma once

#include <memory>

#include "app/options.h"

namespace corvantis {

class Window;

// One run of the game, from the logo on. runtime().run_frame() moves it along.
class Game {
public:
    enum class Audience {
        child,   // a window, sound, and links that open
        nobody,  // none of those, and every run with the same seed is the same
    };

    // Throws a std::runtime_error at a bad settings file or a machine that cannot show the game.
    Game(const Options& options, Audience audience);
    ~Game();

    // Without an audience it is opened, off the screen, on first need.
    Window& window();

private:
    struct Parts;

    std::unique_ptr<Parts> parts;
};

}  // namespace corvantis
