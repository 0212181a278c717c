/*
 * Plays the vehicle wash through a simulated finger and checks what the player sees and hears and
 * what gets recorded. Each game starts in the wash room and is brought to a known moment by
 * stepping frames or waiting for an object, before brush, gun or vehicle state is read. Soaping
 * comes before brushing, so the brush cases let a scripted child do the soaping first and then
 * push by hand. Lists of actions and phrases are compared whole, so an additional hint or push in
 * a case changes its expectations.
 */
#include <algorithm>
#include <utility>

#include "harness/test_game.h"
#include "minigames/action_wash_service/wash/obj_gwash_pistol.h"
#include "minigames/action_wash_service/wash/obj_shetka.h"
#include "minigames/action_wash_service/wash/obj_wash_ts.h"
#include "minigames/action_wash_service/wash/wash_help.h"
#include "playtest/child.h"
#include "runtime/base/clock.h"
#include "runtime/base/strings.h"
#include "runtime/world/queries.h"
#include "shell/kit/sound/snd.h"
#include "shell/kit/state/settings.h"
#include "shell/screens/obj_bg.h"
#include "shell/screens/stage_end/obj_win_end.h"

namespace corvantis {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;
using testing::StartsWith;

const TestOption at_the_wash = at_stage(0, 3, rm_wash);

bool stage_complete() { return exists<obj_win_end>(); }

// The child is a temporary that ends with its statement, so later finger moves come from the test
// alone. Waiting for the path to end matters because push_to presses at the brush's current
// position.
Ref<obj_shetka> soap_until_brush_waits(TestGame& game) {
    Child{game, Style::eager, 1}.play_until([] { return exists<obj_shetka>(); });
    const auto brush = game.find<obj_shetka>();
    game.run_until([&] { return !brush->on_path(); });
    return brush;
}

// The step after the press lets the game take the brush before the finger moves, and the 30 steps
// before the release give it time to follow. The x may lie outside the brush's range: 1000 leaves
// it at 865.
void push_to(TestGame& game, const Ref<obj_shetka>& brush, double x) {
    game.finger_down(brush->position);
    game.step();
    game.slide({x, 300});
    game.step(30);
    game.finger_up();
    game.step();
}

TEST(Wash, LooseSweepsSoapEveryWashedVehicleInFiveToFifteenSeconds) {
    for (const auto& [house, stage] :
         {std::pair{0, 3}, {0, 10}, {1, 3}, {2, 7}, {2, 9}, {3, 5}, {4, 4}, {4, 6}, {4, 9}}) {
        SCOPED_TRACE(cat(house, ":", stage));
        TestGame game{at_stage(house, stage, rm_wash), veteran};
        Child child{game, Style::eager, 1};

        // This second passes before the clock is read, so it does not count towards the five to
        // fifteen.
        game.step(seconds(1));
        const std::int64_t start = game_clock().frame();
        child.play_until([] { return exists<obj_shetka>(); });
        EXPECT_THAT(game_clock().frame() - start, AllOf(Ge(seconds(5)), Le(seconds(15))));
        ASSERT_TRUE(child.play_until(stage_complete));
        EXPECT_THAT(game.missing, IsEmpty());
    }
}

TEST(Wash, ReportsItsStepsInOrderAndSavesTheTutorialAtTheEnd) {
    TestGame game{at_the_wash, sound_off};
    game.wait_for<wash_help>();
    const auto brush = soap_until_brush_waits(game);
    game.wait_for<wash_help>();
    // The brush may still be travelling when the help has gone, hence the second wait before it is
    // pushed.
    game.run_until([] { return !exists<wash_help>(); });
    game.run_until([&] { return !brush->on_path(); });
    push_to(game, brush, 10);
    // Reaching the left end completes the brushing only. The flag must still be unset here,
    // because the rinse, ended by the push to 900, is yet to come.
    EXPECT_FALSE(setting().flag("tutor_wash"));
    push_to(game, brush, 900);
    game.run_until(stage_complete);

    EXPECT_THAT(game.actions(),
                ElementsAre("enter", "start_soap_help", "start_soap", "hint_num_soap 1", "end_soap", "start_brush_help",
                            "start_brush", "hint_num_brush 1", "end_brush", "start_wash 1", "hint_num_wash 0",
                            "end_wash", "exit", StartsWith("total_time")));
    EXPECT_TRUE(setting().flag("tutor_wash"));
    EXPECT_FALSE(exists<obj_wash_ts>());
}

TEST(Wash, OnlyTheDemonstrationSpraysAndHintsAlternateWithAndWithoutAPhrase) {
    TestGame game{at_the_wash};
    const auto foamed = [] { return std::ranges::count_if(washed_vehicle().points(), &obj_wash_ts::Point::marked); };
    const auto sit_out_hint = [&] {
        // Asked while the help still exists; after the wait below there is nothing left to ask.
        const bool demonstration = game.wait_for<wash_help>()->demonstrates();
        game.run_until([] { return !exists<wash_help>(); });
        return demonstration;
    };

    EXPECT_TRUE(sit_out_hint());
    const auto by_demonstration = foamed();
    EXPECT_GT(by_demonstration, 0);
    EXPECT_FALSE(sit_out_hint());
    EXPECT_THAT(game.phrases(), ElementsAre("ph_light_tutor_auto_1_wash"));
    EXPECT_FALSE(sit_out_hint());
    EXPECT_EQ(game.phrases().size(), 2U);
    // An unchanged count after two further hints shows that neither of them sprayed.
    EXPECT_EQ(foamed(), by_demonstration);
    EXPECT_FALSE(audio().is_playing(Sound::gc_wash_soapspray));
}

TEST(Wash, ScrubbedGroundIsNeverLostAndTheRightEndCountsOnlyInTheRinse) {
    TestGame game{at_the_wash, veteran};
    const auto brush = soap_until_brush_waits(game);

    push_to(game, brush, 400);
    EXPECT_NEAR(washed_vehicle().dirt_x, 400, 2);
    EXPECT_NEAR(washed_vehicle().soap_xa, 330, 2);
    push_to(game, brush, 1000);
    EXPECT_EQ(brush->position.x, 865);
    // The brush went back to the right over ground already scrubbed, and the edge of the dirt
    // stayed at 400 instead of following it to 865.
    EXPECT_NEAR(washed_vehicle().dirt_x, 400, 2);
    EXPECT_FALSE(brush->busy);

    push_to(game, brush, 0);
    EXPECT_EQ(brush->position.x, washed_vehicle().left_trig() - 30);
    EXPECT_EQ(washed_vehicle().dirt_x, 0);
    EXPECT_EQ(washed_vehicle().foam.size(), 0U);
}

TEST(Wash, APauseOrASuspensionDropsTheGunAndSilencesIt) {
    for (const bool suspension : {false, true}) {
        TestGame game{at_the_wash, veteran};
        const auto gun = game.find<obj_gwash_pistol>();
        game.step(30);
        game.finger_down(gun->position);
        game.step();
        game.slide({600, 300});
        // Without this check the silence expected further down would also hold for a gun that
        // never sprayed.
        ASSERT_TRUE(audio().is_playing(Sound::gc_wash_soapspray));

        if (suspension) {
            game.suspend_and_resume();
        } else {
            game.pause();
            game.unpause();
        }
        game.run_until([&] { return distance(gun->position, gun->start_position) < 6; }, seconds(2));
        EXPECT_FALSE(audio().is_playing(Sound::gc_wash_soapspray));
        EXPECT_EQ(background().position.y, 237.5);
    }
}

}  // namespace
}  // namespace corvantis
