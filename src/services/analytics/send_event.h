#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/strings.h"
#include "shell/kit/state/room.h"

namespace corvantis {

void send_event(const std::vector<std::string>& name_and_values);

// An event with up to five values, texts or numbers, each nested in the one before.
template <class... Values>
void send_event(std::string_view name, const Values&... values) {
    send_event(std::vector<std::string>{std::string{name}, cat(values)...});
}

// The name under which a room's game is reported.
std::string_view get_name_game(Room room);

// The controller of whichever game rm_wash holds says what that is called.
class WashRoomGame {
public:
    virtual std::string_view game_name() const = 0;

protected:
    ~WashRoomGame() = default;
};

// A stage as the reports name it.
struct Level {
    static Level current();

    template <class... Values>
    void report(std::string_view game, const Values&... action_and_values) const {
        send_event(name, vehicle, game, action_and_values...);
    }

    std::string name;  // "2_level[5]"
    std::string vehicle;
};

// A step of the current stage's game in this room: report_level("enter"), report_level("hint_num_soap", 2).
template <class... Values>
void report_level(const Values&... action_and_values) {
    Level::current().report(get_name_game(room()), action_and_values...);
}

}  // namespace corvantis
