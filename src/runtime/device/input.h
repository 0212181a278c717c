#pragma once

#include <array>
#include <deque>
#include <vector>

#include "runtime/base/current.h"
#include "runtime/base/geometry.h"
#include "runtime/device/key.h"

namespace corvantis {

inline constexpr int finger_count = 5;

// The fingers, keys and mouse as the game sees them in this frame. What the device reports waits in a queue, so that
// a press and its release never arrive in one frame.
//
// Places on the screen are fractions of the area that the game is drawn into: (0, 0) is its top left corner and
// (1, 1) its bottom right one. finger_position() in world.h gives them in the room.
class Input : public Current<Input> {
public:
    struct Finger {
        Vec2 on_screen;
        bool held = false;
        bool pressed = false;   // went down in this frame
        bool released = false;  // went up in this frame
    };

    // Phones and tablets have no keyboard: only the back key gets through.
    explicit Input(bool has_keyboard) : has_keyboard(has_keyboard) {}

    const Finger& finger(int number) const { return fingers.at(number); }
    const std::vector<Key>& pressed_keys() const { return now.pressed_keys; }
    bool key_pressed(Key key) const;
    bool key_held(Key key) const;
    void clear_key(Key key);                                 // nobody else hears of this press
    int wheel_notches() const { return now.wheel_notches; }  // positive away from the user
    bool middle_pressed() const { return now.middle_pressed; }
    bool middle_held() const { return middle_down; }

    // The device's side.
    void press(int finger, Vec2 on_screen);
    void move(int finger, Vec2 on_screen);
    void release(int finger);
    void press_key(Key key);
    void release_key(Key key);
    void turn_wheel(int notches);
    void set_middle_button(bool down);
    void release_everything();

    void begin_frame();

private:
    struct Touch {
        enum { down, move, up } kind;
        Vec2 on_screen;
    };
    struct Momentary {
        std::vector<Key> pressed_keys;
        int wheel_notches = 0;
        bool middle_pressed = false;
    };

    static void play_touches(std::deque<Touch>& touches, Finger& finger);

    bool has_keyboard;
    std::array<Finger, finger_count> fingers;
    std::array<std::deque<Touch>, finger_count> waiting_touches;
    std::vector<Key> held_keys;
    bool middle_down = false;
    Momentary now;
    Momentary next;
};

inline Input& input() { return Input::current(); }

}  // namespace corvantis
