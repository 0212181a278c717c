/*
 * Builds the parts that a game runs on and drives them one frame at a time. run_frame() lets the
 * outside services and the overlays go first, then either plays the frame (clock, sound, input,
 * world step, room change, drawing) or, while an overlay holds the game, redraws a kept picture of
 * the room under the overlays. Suspending takes two stages: suspend() marks the device and
 * releases the input, and the next frame to finish puts the game to sleep until resume().
 */
#include "runtime/runtime.h"

#include "runtime/audio/audio.h"
#include "runtime/base/clock.h"
#include "runtime/base/random.h"
#include "runtime/device/input.h"
#include "runtime/device/overlay.h"
#include "runtime/files/files.h"
#include "runtime/graphics/draw.h"
#include "runtime/graphics/graphics.h"
#include "runtime/particles/particles.h"
#include "runtime/text/text.h"
#include "runtime/world/async.h"
#include "runtime/world/world.h"

namespace corvantis {
namespace {

PixelSize in_pixels(Vec2 size) {
    return {static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y))};
}

Rect gui_area() { return Rect::at({}, device().gui_size()); }

}  // namespace

struct Runtime::Parts {
    // Members are built in the order they are declared below, not in the order of this list. input
    // has to stay declared ahead of device, since it reads the platform from options.device before
    // device moves it away.
    explicit Parts(RuntimeOptions options)
        : random(options.seed),
          files(options.data_dir, options.content_dir),
          graphics(std::move(options.open_context)),
          audio(options.audible ? Audio::Output::device : Audio::Output::silent),
          input(options.device.platform == Platform::desktop),
          device(std::move(options.device)) {}

    Clock clock;
    GameRandom random;
    Files files;
    Graphics graphics;
    Typesetter typesetter;
    Particles particles;
    Audio audio;
    AsyncQueue answers;
    Input input;
    Overlays overlays;
    Device device;
    Sprite held_picture;  // the room as it stood when an overlay stopped the game
};

Runtime::Runtime(RuntimeOptions options) : parts(std::make_unique<Parts>(std::move(options))) {
    resize_window(device().window_size());
}

Runtime::~Runtime() = default;

void Runtime::run_frame() {
    if (sleeping) return;

    if (before_frame) before_frame();
    parts->overlays.step();
    parts->overlays.hold_game() ? hold_frame() : play_frame();

    if (device().suspended()) {
        sleeping = true;
        audio().set_suspended(true);
    }
}

void Runtime::play_frame() {
    std::exchange(parts->held_picture, {}).free();
    game_clock().tick();
    audio().step();
    input().begin_frame();

    world().step();
    world().change_room();

    graphics().begin_frame(camera());
    world().draw_room();
    graphics().begin_post_draw();
    world().draw_post();
    graphics().begin_gui(gui_area());
    world().draw_gui();
    parts->overlays.draw();
    graphics().end_frame();

    world().end_frame();
}

void Runtime::hold_frame() {
    // Taken once, before begin_frame(), and kept until play_frame() frees it. Taking it on each
    // held frame would copy pictures that already have the overlay drawn in.
    if (!parts->held_picture) parts->held_picture = graphics().last_frame_sprite();

    graphics().begin_frame(camera());
    draw_sprite_stretched(parts->held_picture, 0, camera());
    graphics().begin_post_draw();
    graphics().begin_gui(gui_area());
    parts->overlays.draw();
    graphics().end_frame();
}

void Runtime::press(int finger, Vec2 on_screen) {
    if (!parts->overlays.take_press(scaled(on_screen, device().gui_size()))) input().press(finger, on_screen);
}

void Runtime::press_key(Key key) {
    const bool taken = key == Key::back ? parts->overlays.take_back_key() : parts->overlays.hold_game();
    if (!taken) input().press_key(key);
}

void Runtime::resize_window(Vec2 size) {
    graphics().set_window_size(in_pixels(size));
    publish_sizes();
}

void Runtime::set_drawn_size(Vec2 size) {
    graphics().set_surface_size(in_pixels(size));
    publish_sizes();
}

void Runtime::publish_sizes() {
    const auto as_vector = [](PixelSize size) { return Vec2{1.0 * size.width, 1.0 * size.height}; };
    device().set_sizes(as_vector(graphics().window_size()), as_vector(graphics().surface_size()));
}

void Runtime::suspend() {
    device().set_suspended(true);
    input().release_everything();
}

void Runtime::resume() {
    device().set_suspended(false);
    // The sound was stopped only if a frame ran after suspend(); a resume that comes sooner finds
    // sleeping still false and leaves the audio alone.
    if (std::exchange(sleeping, false)) audio().set_suspended(false);
}

}  // namespace corvantis
