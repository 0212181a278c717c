#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "runtime/device/device.h"
#include "runtime/device/key.h"

namespace corvantis {

struct RuntimeOptions {
    DeviceOptions device;
    std::filesystem::path data_dir;
    std::filesystem::path content_dir;
    std::optional<std::uint64_t> seed;
    bool audible = false;                // the sound device is used, if there is one
    std::function<void()> open_context;  // see Graphics
};

// Owns everything that a World runs on, and runs its frames.
class Runtime : public Current<Runtime> {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime();

    // One step of the world, with its drawing recorded. Nothing happens while the game sleeps.
    void run_frame();

    // Called first in every frame: the outside services' turn.
    std::function<void()> before_frame;

    // Presses go through here, so that overlays see them first; moves and releases go straight to input().
    void press(int finger, Vec2 on_screen);
    void press_key(Key key);

    void resize_window(Vec2 size);
    // The size in pixels at which rooms are drawn from now on.
    void set_drawn_size(Vec2 size);

    // One more frame reports the suspension; then the game sleeps until it is resumed.
    void suspend();
    void resume();
    bool asleep() const { return sleeping; }

private:
    struct Parts;

    void play_frame();
    void hold_frame();
    void publish_sizes();

    std::unique_ptr<Parts> parts;
    bool sleeping = false;
};

inline Runtime& runtime() { return Runtime::current(); }

}  // namespace corvantis
