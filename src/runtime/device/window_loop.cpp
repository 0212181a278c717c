/*
 * Drives the game at a fixed frame rate inside an SDL window. Each turn waits for an event if the
 * runtime is asleep, hands out the waiting events, runs the frames that are due, shows at most one
 * picture and sleeps until the next frame. The deadline `next_frame` ties these steps together:
 * catch_up() moves it on, and sets it to the present when the game has fallen too far behind.
 * Mouse and finger positions pass through on_screen(), so the game gets them as fractions of the
 * presented area.
 */
#include "runtime/device/window_loop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "runtime/device/input.h"
#include "runtime/device/window.h"
#include "runtime/graphics/graphics.h"
#include "runtime/runtime.h"

namespace corvantis {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr auto frame_time = std::chrono::nanoseconds{std::chrono::seconds{1}} / frame_rate;

// A machine that cannot draw every frame skips pictures, but no more than this in a row: then the game slows down.
constexpr int most_steps_per_picture = 4;

// The mouse shares its number with the first slot of `touching`.
constexpr int mouse_finger = 0;

class WindowLoop {
public:
    explicit WindowLoop(Window& window) : window(window) {}

    void run() {
        graphics().set_window_shows_parts(window.shows_parts());
        while (!device().game_ended()) {
            if (runtime().asleep()) sleep_until_event();
            // Events are handled before the frames run, so that a press counts in the very next
            // frame.
            for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
            catch_up();
            show_picture();
            std::this_thread::sleep_until(next_frame);
        }
    }

private:
    // A screen that stands still costs nothing to show; on a tablet that is battery.
    void show_picture() {
        if (!graphics().render()) return;
        const bool shown = window.show_frame(graphics().drawn_parts(), graphics().window_size());
        // The size is checked even after a successful show, hence its place before the &&. A new
        // size and refused parts both mean that the next picture must be drawn whole.
        if (!follow_window_size() && shown) return;
        graphics().lose_shown_frame();
    }

    // A window may change its size before the game is told, or be refused the size that it was told of; then the
    // game takes the size that it has. Says whether it did.
    bool follow_window_size() {
        const Vec2 size = window.size();
        const PixelSize drawn = graphics().window_size();
        // Both sides are whole numbers of pixels, so comparing doubles exactly is sound.
        if (size == Vec2{1.0 * drawn.width, 1.0 * drawn.height}) return false;
        runtime().resize_window(size);
        return true;
    }

    // Given no place to put it, SDL_WaitEvent() leaves the event in the queue for run() to poll.
    // The deadline restarts from now, or the time slept would be made up with a burst of frames.
    void sleep_until_event() {
        SDL_WaitEvent(nullptr);
        next_frame = SteadyClock::now();
    }

    // Runs at least one frame. With frames of 16 ms and a deadline 40 ms past, quick frames move
    // it by 16, 32 and 48 ms, so three run before one picture is shown. If four are not enough,
    // the remaining delay is dropped.
    void catch_up() {
        for (int steps = 0; steps < most_steps_per_picture; ++steps) {
            runtime().run_frame();
            next_frame += frame_time;
            if (SteadyClock::now() < next_frame) return;
        }
        next_frame = SteadyClock::now();
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return device().end_game();
            case SDL_WINDOWEVENT: return handle_window(event.window);
            case SDL_APP_WILLENTERBACKGROUND: return runtime().suspend();
            case SDL_APP_DIDENTERFOREGROUND: return runtime().resume();
            case SDL_KEYDOWN:
            case SDL_KEYUP: return handle_key(event.key);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return handle_button(event.button);
            case SDL_MOUSEMOTION: return input().move(mouse_finger, mouse_on_screen(event.motion.x, event.motion.y));
            case SDL_MOUSEWHEEL: return input().turn_wheel(event.wheel.y);
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: return handle_finger(event.tfinger);
            default: return;
        }
    }

    void handle_window(const SDL_WindowEvent& event) {
        switch (event.event) {
            // The event carries the size in points, while the game wants pixels, so the window is
            // asked instead.
            case SDL_WINDOWEVENT_SIZE_CHANGED: return runtime().resize_window(window.size());
            // What the window showed may be gone, so parts alone would not restore it.
            case SDL_WINDOWEVENT_EXPOSED: return graphics().lose_shown_frame();
            case SDL_WINDOWEVENT_FOCUS_LOST:
            // The lifts of these fingers may never arrive, and their slots would stay taken. A
            // late move or lift then finds no slot and is ignored.
            case SDL_WINDOWEVENT_MINIMIZED: touching = {}; return runtime().suspend();
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED: return runtime().resume();
            default: return;
        }
    }

    static void handle_key(const SDL_KeyboardEvent& event) {
        const auto key = key_of_code(event.keysym.sym);
        // A held key counts as one press, since SDL's repeats are dropped.
        if (!key || event.repeat) return;

        event.state == SDL_PRESSED ? runtime().press_key(*key) : input().release_key(*key);
    }

    void handle_button(const SDL_MouseButtonEvent& event) {
        const bool down = event.state == SDL_PRESSED;
        if (event.button == SDL_BUTTON_MIDDLE) input().set_middle_button(down);
        if (event.button != SDL_BUTTON_LEFT) return;

        if (down) runtime().resume();  // a desktop without a window manager gives no focus back
        down ? runtime().press(mouse_finger, mouse_on_screen(event.x, event.y)) : input().release(mouse_finger);
    }

    // A new finger takes the lowest free number; a sixth is ignored.
    void handle_finger(const SDL_TouchFingerEvent& event) {
        const bool is_new = event.type == SDL_FINGERDOWN;
        // A new finger looks for an empty slot, a known one for the slot with its id. If fingers 0
        // and 1 are down and 0 lifts, the next touch becomes 0 while the other stays 1.
        const auto slot = std::ranges::find(touching, is_new ? std::nullopt : std::optional{event.fingerId});
        if (slot == touching.end()) return;

        const int finger = static_cast<int>(slot - touching.begin());
        // SDL gives finger positions as fractions of the window, so they become pixels first.
        const Vec2 place = on_screen(scaled({event.x, event.y}, window.size()));
        if (is_new) {
            *slot = event.fingerId;
            runtime().press(finger, place);
        } else if (event.type == SDL_FINGERMOTION) {
            input().move(finger, place);
        } else {
            slot->reset();
            input().release(finger);
        }
    }

    Vec2 mouse_on_screen(double x, double y) const { return on_screen(Vec2{x, y} * window.pixels_per_point()); }

    // With a presented area of 1280 by 720 at (0, 40), pixel (640, 400) becomes (0.5, 0.5). Places
    // outside the area are not clamped and fall below 0 or above 1. An empty area would mean
    // dividing by zero.
    static Vec2 on_screen(Vec2 pixel) {
        const Rect area = graphics().presented_area();
        return area.empty() ? Vec2{} : scaled(pixel - area.top_left(), {1 / area.width(), 1 / area.height()});
    }

    Window& window;
    SteadyClock::time_point next_frame = SteadyClock::now();
    std::array<std::optional<SDL_FingerID>, finger_count> touching;
};

}  // namespace

void run_in_window(Window& window) { WindowLoop{window}.run(); }

}  // namespace corvantis
