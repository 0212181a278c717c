#include "harness/test_game.h"
#include "playtest/child.h"
#include "runtime/base/random.h"
#include "runtime/base/strings.h"
#include "runtime/world/queries.h"
#include "shell/kit/stages/stage_rows.h"
#include "shell/kit/support/maths.h"
#include "shell/screens/pause/obj_PauseBtn.h"
#include "shell/screens/stage_end/obj_win_end.h"

namespace corvantis {
namespace {

// A game that is paused or suspended by turns, whatever the child is in the middle of.
class InterruptedGame : public TestGame {
public:
    using TestGame::TestGame;

private:
    void run_frame() override {
        TestGame::run_frame();
        if (interrupting || exists<obj_win_end>() || ++frames % interval != 0) return;

        interrupting = true;
        if (frames / interval % 2 == 0) {
            suspend_and_resume();
        } else {
            // The end of the stage calls off a pause that is asked for at the same moment.
            tap(find<obj_PauseBtn>()->position, 1);
            run_until([] { return room() == rm_pause || exists<obj_win_end>(); });
            if (room() == rm_pause) unpause();
        }
        interrupting = false;
    }

    static constexpr int interval = 149;  // leaves time for one sweep of the foam gun

    int frames = 0;
    bool interrupting = false;
};

void sound_on(TestSetup&) {}
void first_run(TestSetup&) {}

TEST(WashRoom, FingersFinishEveryWashAndEveryServiceThroughPausesAndSuspensions) {
    for (const int house : house_list) {
        for (int stage = 0; stage < get_stages_cnt(house); ++stage) {
            if (!any_equals(house_rows[house].stages[stage].ending, StageEnding::wash, StageEnding::service)) continue;

            for (const auto experience : {first_run, veteran}) {
                for (const auto sound : {sound_on, sound_off}) {
                    SCOPED_TRACE(
                        cat(house, ":", stage, " veteran ", experience == veteran, " sound ", sound == sound_on));
                    InterruptedGame game{at_stage(house, stage, rm_wash), experience, sound};
                    Child child{game, Style::eager, 1};

                    EXPECT_TRUE(child.play_until([] { return exists<obj_win_end>(); }, seconds(200)));
                    EXPECT_THAT(game.actions(), Contains("exit").Times(1));
                    EXPECT_THAT(game.missing, IsEmpty());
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
