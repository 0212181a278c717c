/*
 * Buffers what the device reports and hands it to the game one frame at a time. Keys, wheel and
 * middle button gather in `next`, which begin_frame() swaps into `now`; touches wait in a queue
 * per finger. Held keys and the held middle button change at once, without waiting for a frame.
 */
#include "runtime/device/input.h"

#include <utility>

namespace corvantis {
namespace {

bool holds(const std::vector<Key>& keys, Key key) { return std::ranges::find(keys, key) != keys.end(); }

}  // namespace

bool Input::key_pressed(Key key) const { return holds(now.pressed_keys, key); }

// A key that went down and up between two frames is no longer in held_keys, but still counts as
// held in the frame of its press.
bool Input::key_held(Key key) const { return holds(held_keys, key) || key_pressed(key); }

void Input::clear_key(Key key) { std::erase(now.pressed_keys, key); }

// at() throws for a finger number outside 0 to 4.
void Input::press(int finger, Vec2 on_screen) { waiting_touches.at(finger).push_back({Touch::down, on_screen}); }

void Input::move(int finger, Vec2 on_screen) { waiting_touches.at(finger).push_back({Touch::move, on_screen}); }

void Input::release(int finger) { waiting_touches.at(finger).push_back({Touch::up, {}}); }

void Input::press_key(Key key) {
    if (!has_keyboard && key != Key::back) return;

    if (!holds(held_keys, key)) held_keys.push_back(key);
    if (!holds(next.pressed_keys, key)) next.pressed_keys.push_back(key);
}

void Input::release_key(Key key) { std::erase(held_keys, key); }

void Input::turn_wheel(int notches) {
    if (has_keyboard) next.wheel_notches += notches;
}

void Input::set_middle_button(bool down) {
    middle_down = down && has_keyboard;
    // Or-ed in, so that a release before the next frame does not lose the press.
    next.middle_pressed |= middle_down;
}

void Input::release_everything() {
    // Queued behind the touches still waiting; for a finger that is not down by then, the release
    // has no effect.
    for (int finger = 0; finger < finger_count; ++finger) release(finger);
    held_keys.clear();
    middle_down = false;
}

void Input::begin_frame() {
    now = std::exchange(next, {});
    for (int finger = 0; finger < finger_count; ++finger) play_touches(waiting_touches[finger], fingers[finger]);
}

// Plays one finger's touches up to and including its next press or release.
void Input::play_touches(std::deque<Touch>& touches, Finger& finger) {
    finger.pressed = finger.released = false;
    // With down, move, up waiting, one frame plays the down and the next plays both the move and
    // the up.
    while (!touches.empty() && !finger.pressed && !finger.released) {
        const Touch touch = touches.front();
        touches.pop_front();

        const bool was_held = finger.held;
        // A release carries no position, so the finger stays where it was last seen.
        if (touch.kind != Touch::up) finger.on_screen = touch.on_screen;
        if (touch.kind != Touch::move) finger.held = touch.kind == Touch::down;
        finger.pressed = finger.held && !was_held;
        finger.released = was_held && !finger.held;
    }
}

}  // namespace corvantis
