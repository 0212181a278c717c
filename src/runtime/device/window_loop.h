#pragma once

namespace corvantis {

class Window;

// Runs the current runtime in the window, at the frame rate, until the game ends or the window is closed.
void run_in_window(Window& window);

}  // namespace corvantis
