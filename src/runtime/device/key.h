#pragma once

namespace corvantis {

// The keys that the game knows. Letters and digits are their own capital characters: character_key('J').
enum class Key {
    back = 8,  // the system's back button; Backspace or Escape on a keyboard
    tab = 9,
    enter = 13,
    space = ' ',
    shift = 128,
    control,
    alt,
    home,
    end,
    page_up,
    page_down,
    left,
    right,
    up,
    down,
    insert,
    del,
    keypad_minus,
    keypad_plus,
    keypad_7,
    keypad_8,
};

constexpr Key character_key(char capital) { return static_cast<Key>(capital); }

}  // namespace corvantis
