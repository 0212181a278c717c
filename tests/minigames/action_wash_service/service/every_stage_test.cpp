#include "harness/test_game.h"
#include "playtest/child.h"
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

}  // namespace
}  // namespace corvantis
