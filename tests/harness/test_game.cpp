/*
 * Builds a game for one test from a list of options, and gives the test ways to wait, to press
 * buttons and to read back what was reported. An option is a function that changes a TestSetup,
 * and the finished setup starts the game and, if it names a place, jumps there. Log lines go into
 * one buffer for the whole program, which is emptied for each new game and whose end is printed
 * after a failure.
 */
#include "harness/test_game.h"

#include <iostream>

#include "runtime/base/log.h"
#include "shell/screens/pause/obj_PauseBtn.h"
#include "shell/screens/pause/pause_buttons.h"

namespace corvantis {
namespace {

constexpr int pulse_frames = 9;

std::string debug_lines;

// The defaults come first and the options follow in the order given, so an option can undo a
// default, as first_start does with the language, and the later of two that clash wins.
TestSetup apply(std::initializer_list<TestOption> options) {
    TestSetup setup;
    setup.options.seed = 1;
    setup.language = "en";
    for (const TestOption& option : options) option(setup);
    return setup;
}

// Called while the base class is being initialised, so the log is already captured when
// HeadlessGame starts the game, and lines from the start-up are kept too.
const TestSetup& capturing_log(const TestSetup& setup) {
    debug_lines.clear();
    redirect_log([](std::string_view line) { debug_lines.append(line).push_back('\n'); });
    return setup;
}

// Joins the values from that index on: {"a", "b", "c"} from 1 gives "b c", and an index past the
// end gives an empty text.
std::string joined(const AnalyticsEvent& event, std::size_t from) {
    std::string text;
    for (std::size_t i = from; i < event.size(); ++i) text += (i > from ? " " : "") + event[i];
    return text;
}

}  // namespace

TestOption at_stage(int house, int stage, Room room) {
    // Captured by copy, here and in the options below, because the function runs after its maker
    // has returned.
    return [=](TestSetup& setup) { setup.place = {house, stage, room}; };
}

TestOption on_platform(Platform platform) {
    return [=](TestSetup& setup) { setup.options.platform = platform; };
}

TestOption on_screen(double width, double height) {
    return [=](TestSetup& setup) { setup.options.size = {width, height}; };
}

TestOption with_seed(std::uint64_t seed) {
    return [=](TestSetup& setup) { setup.options.seed = seed; };
}

TestOption with_setting(std::string key, int value) {
    return [=](TestSetup& setup) { setup.settings[key] = value; };
}

TestOption in_language(std::string code) {
    return [=](TestSetup& setup) { setup.language = code; };
}

TestOption in_data_dir(std::filesystem::path folder) {
    return [=](TestSetup& setup) { setup.options.data_dir = folder; };
}

TestOption with_content(std::filesystem::path folder) {
    return [=](TestSetup& setup) { setup.options.content_dir = folder; };
}

TestOption with_config(std::filesystem::path file) {
    return [=](TestSetup& setup) { setup.options.config = file; };
}

void veteran(TestSetup& setup) { setup.finish_tutorials(); }

void sound_off(TestSetup& setup) { setup.settings["sound"] = 0; }

void offline(TestSetup& setup) { setup.options.offline = true; }

void first_start(TestSetup& setup) { setup.language.reset(); }

std::vector<StageId> all_stages() {
    std::vector<StageId> stages;
    for (const int house : house_list) {
        for (int stage = 0; stage < get_stages_cnt(house); ++stage) stages.push_back({house, stage});
    }
    return stages;
}

TestGame::TestGame(std::initializer_list<TestOption> options) : TestGame(apply(options)) {}

TestGame::TestGame(const TestSetup& setup) : HeadlessGame(capturing_log(setup)) {
    if (setup.place) jump_to(setup.place->house, setup.place->stage, setup.place->room);
}

TestGame::~TestGame() {
    redirect_log({});
    constexpr std::size_t shown = 4000;
    // An exception from find or run_until is still in flight when this destructor runs and not yet
    // recorded as a failure, so it is asked for separately.
    if (testing::Test::HasFailure() || std::uncaught_exceptions() > 0) {
        // Prints at most the last 4000 characters; the minimum keeps the start from falling below
        // zero when there are fewer.
        std::cerr << debug_lines.substr(debug_lines.size() - std::min(shown, debug_lines.size()));
    }
}

const std::string& TestGame::debug_output() const { return debug_lines; }

int TestGame::run_until(const std::function<bool()>& holds, int limit) {
    int frames = 0;
    // The condition is checked before the first step, so one that already holds costs no frame.
    // With a limit of 10, ten frames are run and the eleventh check decides.
    for (; !holds(); ++frames) {
        if (frames >= limit)
            throw std::runtime_error(cat("waited ", limit, " frames in vain in ", world().room_name()));
        step();
    }
    return frames;
}

int TestGame::run_until_room(Room wanted) {
    return run_until([wanted] { return room() == wanted; });
}

void TestGame::drag(const Ref<Instance>& item, const Ref<Instance>& target) {
    const Vec2 grip = item->box().centre();
    // The finger takes the box by its centre but travels the distance between the two positions.
    // With the item at (100, 100), its centre at (110, 90) and the target at (300, 200), it lets
    // go at (310, 190), which puts the item's position, not its centre, on the target's.
    drag(grip, grip + target->position - item->position);
}

void TestGame::push(const Ref<Instance>& button) {
    tap(button);
    // The tap has already taken two steps, so ten frames pass in all.
    step(pulse_frames - 1);
}

void TestGame::pause() {
    // Uses finger 1, here and in unpause, so that a finger 0 that is held down stays as it is.
    tap(find<obj_PauseBtn>()->position, 1);
    run_until_room(rm_pause);
}

void TestGame::unpause() {
    tap(find<obj_pBack>()->position, 1);
    run_until([] { return room() != rm_pause; });
}

std::vector<std::string> TestGame::actions() const {
    std::vector<std::string> all;
    for (const AnalyticsEvent& event : events) {
        if (event.front().find("_level[") != std::string::npos) all.push_back(joined(event, 3));
    }
    return all;
}

std::vector<std::string> TestGame::reports() const {
    std::vector<std::string> all;
    for (const AnalyticsEvent& event : events) all.push_back(joined(event, 0));
    return all;
}

std::vector<std::string> TestGame::phrases() const {
    std::vector<std::string> all;
    for (const std::string& sound : sounds) {
        // "sound/de/hello.ogg" gives "hello"; sounds that are plain asset names are passed over.
        if (sound.starts_with("sound/")) all.push_back(std::filesystem::path{sound}.stem());
    }
    return all;
}

}  // namespace corvantis
