#pragma once

#include <gmock/gmock.h>

#include <functional>

#include "harness/headless_game.h"
#include "runtime/world/queries.h"
#include "shell/kit/stages/stage_tables.h"
#include "shell/kit/state/settings.h"

namespace corvantis {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

struct TestSetup : GameSetup {
    struct Place {
        int house;
        int stage;
        Room room;
    };
    std::optional<Place> place;
};

using TestOption = std::function<void(TestSetup&)>;

// Unless told otherwise, a test game starts at the logo of an English installation on Android, with seed 1.
TestOption at_stage(int house, int stage, Room room);
TestOption on_platform(Platform platform);
TestOption on_screen(double width, double height);
TestOption with_seed(std::uint64_t seed);
TestOption with_setting(std::string key, int value);
TestOption in_language(std::string code);
TestOption in_data_dir(std::filesystem::path folder);  // for a run that follows another
TestOption with_content(std::filesystem::path folder);
TestOption with_config(std::filesystem::path file);
void veteran(TestSetup& setup);  // every tutorial is done
void sound_off(TestSetup& setup);
void offline(TestSetup& setup);
void first_start(TestSetup& setup);  // no language has been chosen

struct StageId {
    int house;
    int stage;
};
std::vector<StageId> all_stages();

// A game for one test. Only one can exist at a time. Its debug lines are printed if the test fails.
class TestGame : public HeadlessGame {
public:
    TestGame(std::initializer_list<TestOption> options = {});
    explicit TestGame(const TestSetup& setup);
    ~TestGame() override;

    // The first such instance; the test fails when there is none.
    template <class T, class Test = decltype(any_instance)>
    Ref<T> find(Test matches = any_instance) {
        const Ref<T> found = first<T>(matches);
        if (!found) throw std::runtime_error(cat("no such instance in ", world().room_name(), ": ", typeid(T).name()));
        return found;
    }

    // Steps until it holds and gives the number of steps; the test fails at the limit.
    int run_until(const std::function<bool()>& holds, int limit = seconds(120));
    int run_until_room(Room wanted);
    template <class T>
    Ref<T> wait_for() {
        run_until([] { return exists<T>(); });
        return first<T>();
    }

    using HeadlessGame::drag;
    using HeadlessGame::tap;
    void tap(const Ref<Instance>& target) { tap(target->box().centre()); }
    void drag(const Ref<Instance>& item, const Ref<Instance>& target);

    // Taps a button and sits out its pulse.
    void push(const Ref<Instance>& button);

    // Through the pause screen, and back into the game with its Back button.
    void pause();
    void unpause();

    // What the stage has reported, without level, vehicle and game: "enter", "hint_num_soap 2".
    std::vector<std::string> actions() const;
    // Every event, with its values joined by blanks: "main_menu action btn_house 3".
    std::vector<std::string> reports() const;
    // The names of the phrases spoken.
    std::vector<std::string> phrases() const;
    // Every debug line so far.
    const std::string& debug_output() const;
};

}  // namespace corvantis
