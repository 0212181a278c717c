#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "harness/test_game.h"
#include "playtest/child.h"
#include "runtime/base/random.h"
#include "runtime/base/strings.h"
#include "runtime/world/queries.h"
#include "shell/kit/stages/stage_rows.h"
#include "shell/kit/support/maths.h"
#include "shell/screens/hints/hint.h"
#include "shell/screens/hints/obj_help_drag.h"
#include "shell/screens/pause/obj_PauseBtn.h"
#include "shell/screens/stage_end/obj_win_end.h"

namespace corvantis {
namespace {

// What a child can tell apart on the screen: what is there, what each thing is doing, what is held, what a hand shows.
std::set<std::string> phase() {
    std::set<std::string> parts;
    for (const Instance& each : each<Instance>()) {
        if (each.persistent) continue;

        std::string part = cat(typeid(each).name(), " ", each.skeleton().animation());
        if (const auto* item = dynamic_cast<const HintItem*>(&each)) part += cat(item->md, item->busy);
        if (const auto* hand = dynamic_cast<const Hint*>(&each)) part += cat(hand->demonstrates());
        parts.insert(std::move(part));
    }
    return parts;
}

// A game that is paused or suspended, by turns, as soon as it shows something new and every few seconds besides,
// whatever the child is in the middle of.
class InterruptedGame : public TestGame {
public:
    InterruptedGame(std::initializer_list<TestOption> options, bool pause_first)
        : TestGame(options), pausing(pause_first) {}

    std::size_t phases_seen() const { return seen.size(); }
    int demonstrations_cut = 0;
    int hints_cut = 0;
    int most_hands = 0;  // shown at the same time

private:
    void run_frame() override {
        TestGame::run_frame();
        if (interrupting || room() != rm_wash || exists<obj_win_end>()) return;

        most_hands = std::max(most_hands, count<Hint>());
        const bool new_phase = seen.insert(phase()).second;
        if (!new_phase && ++frames % interval != 0) return;

        interrupting = true;
        if (exists<Hint>(&Hint::demonstrates)) ++demonstrations_cut;
        if (exists<Hint>()) ++hints_cut;
        if (pausing) {
            // The end of the stage calls off a pause that is asked for at the same moment.
            tap(find<obj_PauseBtn>()->position, 1);
            run_until([] { return room() == rm_pause || exists<obj_win_end>(); });
            if (room() == rm_pause) unpause();
        } else {
            suspend_and_resume();
        }
        pausing = !pausing;
        interrupting = false;
    }

    static constexpr int interval = 337;  // out of step with the hints, which the idle child waits for

    std::set<std::set<std::string>> seen;
    int frames = 0;
    bool pausing;
    bool interrupting = false;
};

void sound_on(TestSetup&) {}
void first_run(TestSetup&) {}

struct Player {
    void (*experience)(TestSetup&);
    Style style;
};

// A child who waits for each hint sees every demonstration of a first run, and every hint of a later one, and has them
// cut short; one who acts at once may leave none to see.
constexpr Player players[] = {
    {first_run, Style::idle}, {first_run, Style::eager}, {veteran, Style::idle}, {veteran, Style::eager}};

TEST(WashRoom, FingersFinishEveryWashAndEveryServiceThroughPausesAndSuspensions) {
    for (const int house : house_list) {
        for (int stage = 0; stage < get_stages_cnt(house); ++stage) {
            if (!any_equals(house_rows[house].stages[stage].ending, StageEnding::wash, StageEnding::service)) continue;

            for (const auto [experience, style] : players) {
                for (const auto sound : {sound_on, sound_off}) {
                    SCOPED_TRACE(cat(house, ":", stage, " veteran ", experience == veteran, " idle ",
                                     style == Style::idle, " sound ", sound == sound_on));
                    // With and without sound the turns start the other way round, so most phases get both.
                    InterruptedGame game{{at_stage(house, stage, rm_wash), experience, sound}, sound == sound_off};
                    Child child{game, style, 1};

                    EXPECT_TRUE(child.play_until([] { return exists<obj_win_end>(); }, seconds(200)));
                    EXPECT_THAT(game.actions(), Contains("exit").Times(1));
                    EXPECT_THAT(game.missing, IsEmpty());
                    EXPECT_GT(game.phases_seen(), 4U);
                    EXPECT_LE(game.most_hands, 1);
                    if (style == Style::idle) {
                        EXPECT_GT(experience == veteran ? game.hints_cut : game.demonstrations_cut, 0);
                    }
                }
            }
        }
    }
}

// Whatever five fingers have done, the hints must go on, and lead to the end.
TEST(WashRoom, AChildWhoWaitsForHintsFinishesWhatAFidgetHasBegun) {
    constexpr StageId stages[] = {{wheat, 0}, {wheat, 2}, {wheat, 3}, {wheat, 5}, {wheat, 7}, {wheat, 11}};
    for (int seed = 0; seed < 12; ++seed) {
        const auto [house, stage] = stages[seed % std::size(stages)];
        SCOPED_TRACE(cat(house, ":", stage, " seed ", seed));
        TestGame game{at_stage(house, stage, rm_wash), with_seed(seed),
                      seed / std::size(stages) % 2 == 0 ? first_run : veteran};
        const auto over = [] { return exists<obj_win_end>() || !any_equals(room(), rm_wash, rm_pause); };
        Child child{game, Style::idle, static_cast<std::uint64_t>(seed)};
        for (int frame = random_int(30, 300); frame > 0 && !over(); --frame) child.fidget();
        child.let_go_and_play_on();
        EXPECT_TRUE(child.play_until(over, seconds(200)));
    }
}

}  // namespace
}  // namespace corvantis
