/*
 * Lets another program play the game through text: each line read is one command, and its answer
 * is one line of JSON. A line is split into words as the command asks for them, and a word that is
 * absent or of the wrong type throws. The loop turns such an error into an answer and carries on
 * with the same game. Time moves only as commands make it, so a finger put down stays down across
 * the lines until it is lifted.
 */
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "harness/test_rooms.h"
#include "playtest/program/commands.h"
#include "runtime/base/clock.h"
#include "runtime/device/input.h"
#include "runtime/device/window.h"
#include "runtime/runtime.h"
#include "runtime/world/queries.h"
#include "runtime/world/room_definition.h"
#include "shell/kit/stages/houses.h"
#include "shell/kit/state/settings.h"
#include "shell/kit/touch/mtObj.h"

namespace corvantis {
namespace {

using Answer = nlohmann::ordered_json;

// The words of one command.
class Words {
public:
    explicit Words(const std::string& line) : stream(line) {}

    // Reads the next word as a T; `what` names it in the error.
    template <class T>
    T next(std::string_view what) {
        T value{};
        if (!(stream >> value)) throw std::runtime_error(cat("expected ", what));
        return value;
    }

    int finger() {
        const int number = next<int>("a finger");
        if (number < 0 || number >= finger_count) throw std::runtime_error("fingers are 0 to 4");
        return number;
    }

    // The braces matter: they evaluate from left to right, so x is read before y.
    Vec2 point() { return {next<double>("x"), next<double>("y")}; }

    // Everything left on the line after leading blanks, so that names and paths may contain
    // blanks. Empty when nothing is left.
    std::string rest() {
        std::string text;
        std::getline(stream >> std::ws, text);
        return text;
    }

private:
    std::istringstream stream;
};

Answer describe(const Instance& instance) {
    // Null for an instance that takes no touches, which then counts as not touchable. An empty box
    // rules out touch too, unless the target is global.
    const auto* target = dynamic_cast<const mtObj*>(&instance);
    const Rect box = instance.box();
    return {{"object", instance.object_name()},
            {"x", instance.position.x},
            {"y", instance.position.y},
            {"depth", instance.depth},
            {"visible", instance.visible},
            {"touchable", target && target->mt_enable && (target->mt_global || !box.empty())},
            {"box", {box.left, box.top, box.right, box.bottom}},
            {"animation", instance.skeleton().animation()}};
}

// Asking has an effect: events, sounds and missing names are handed over and emptied, so each
// answer holds just what has come since the last one.
Answer state(HeadlessGame& game) {
    std::vector<int> progress;
    for (const int house : house_list) progress.push_back(get_progress(house));
    Answer instances = Answer::array();
    for (const Instance& instance : each<Instance>()) instances.push_back(describe(instance));

    return {{"frame", game_clock().frame()},
            {"room", world().room_name()},
            {"house", global().cur_chapter},
            {"stage", global().cur_stage},
            {"language", global().current_mod},
            {"progress", progress},
            {"view", {camera().left, camera().top, camera().width(), camera().height()}},
            {"instances", instances},
            {"events", std::exchange(game.events, {})},
            {"sounds", std::exchange(game.sounds, {})},
            {"missing", std::exchange(game.missing, {})}};
}

// A key's name may hold blanks, as in "Keypad 8 down".
void key(HeadlessGame& game, std::string name) {
    // The whole name is looked up first, so a key whose own name ends in " down" or " up" keeps
    // it. Otherwise "Keypad 8 down" loses its last word and presses "Keypad 8" without letting go;
    // with neither ending the key is pressed and released.
    const bool only_down = name.ends_with(" down") && !key_named(name);
    const bool only_up = name.ends_with(" up") && !key_named(name);
    if (only_down || only_up) name.erase(name.rfind(' '));

    const auto key = key_named(name);
    if (!key) throw std::runtime_error(cat("unknown key: ", name));
    if (!only_up) game.key_down(*key);
    if (!only_down) game.key_up(*key);
}

void go_to(HeadlessGame& game, Words& words) {
    const int house = words.next<int>("a house");
    const int stage = words.next<int>("a stage");
    const auto name = words.next<std::string>("a room");
    const RoomDefinition* target = world().find_room(name);
    if (stage < 0 || stage >= get_stages_cnt(house)) throw std::runtime_error("no such stage");
    // The starting room is refused as a target, as is a name that no room has.
    if (!target || target->number == rm_start) throw std::runtime_error(cat("cannot go to ", name));

    game.jump_to(house, stage, static_cast<Room>(target->number));
}

Answer obey(HeadlessGame& game, Words words) {
    const auto command = words.next<std::string>("a command");
    if (command == "state") return state(game);

    if (command == "step") {
        game.step(words.next<int>("a number of frames"));
    } else if (command == "down" || command == "move") {
        // Read into a variable first, because the finger comes before the point on the line, as in
        // "down 0 400 300".
        const int finger = words.finger();
        command == "down" ? game.finger_down(words.point(), finger) : game.finger_move(words.point(), finger);
    } else if (command == "up") {
        game.finger_up(words.finger());
    } else if (command == "wheel") {
        input().turn_wheel(words.next<int>("a number of notches"));
    } else if (command == "middle") {
        input().set_middle_button(words.next<std::string>("down or up") == "down");
    } else if (command == "key") {
        key(game, words.rest());
    } else if (command == "suspend") {
        runtime().suspend();
    } else if (command == "resume") {
        runtime().resume();
    } else if (command == "goto") {
        go_to(game, words);
    } else if (command == "shot") {
        game.save_screenshot(words.rest());
    } else {
        throw std::runtime_error(cat("unknown command: ", command));
    }
    return {{"ok", true}};
}

}  // namespace

int drive(const Options& options) {
    HeadlessGame game{{options}};
    add_test_rooms();
    // Tested before reading, so that the program does not wait for another line once the game has
    // ended.
    for (std::string line; !device().game_ended() && std::getline(std::cin, line);) {
        Answer answer;
        try {
            answer = obey(game, Words{line});
        } catch (const std::runtime_error& error) {
            // A bad command, an empty line included, is answered like any other, which keeps
            // questions and answers in step.
            answer = {{"error", error.what()}};
        }
        // Text that is not valid UTF-8 gets replacement characters, where the default would throw.
        // The flush lets a caller waiting on a pipe see the answer before it sends the next
        // command.
        std::cout << answer.dump(-1, ' ', false, Answer::error_handler_t::replace) << std::endl;
    }
    return 0;
}

}  // namespace corvantis
