/*
 * Drives the race room as a player would, by touch, by key or through a simulated child, and
 * checks the objects, reported actions, sounds and phrases that result. Each test builds its own
 * TestGame, whose arguments fix the stage, the room it begins in, and where needed the settings,
 * seed, screen or platform. It then holds pedals or lets a Child play, and steps frames until a
 * condition is met. Handles such as hand, coin and obstacle turn false once their object is gone,
 * and several tests wait for just that.
 */
#include <map>

#include "minigames/loading_race_parade/loading/obj_car_load.h"
#include "minigames/loading_race_parade/race/obj_gold_coin_fly.h"
#include "minigames/loading_race_parade/race/race_tap_help.h"
#include "minigames/loading_race_parade/race/road/obj_prep.h"
#include "playtest/child.h"
#include "race_helpers.h"
#include "runtime/device/input.h"
#include "shell/screens/pause/obj_PauseBtn.h"
#include "shell/screens/stage_end/obj_win_end.h"

namespace corvantis {
namespace {

using enum obj_pedal::Role;

class EveryRace : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(EveryRace, IsFinishedByANewcomerAndAVeteranOnAnyScreen) {
    const auto [house, stage] = GetParam();
    for (const int tutorial_done : {0, 1}) {
        for (const Vec2 screen : {Vec2{1024, 768}, Vec2{1440, 575}}) {
            TestGame game{at_stage(house, stage, rm_gm_racing), with_setting("tutor_race", tutorial_done),
                          on_screen(screen.x, screen.y)};
            // Setting 0 is raced by an idle child and setting 1 by an eager one, so a stage is
            // raced four times: both children on both screens.
            Child child{game, tutorial_done ? Style::eager : Style::idle, 1};

            ASSERT_TRUE(child.play_until([] { return race().finished_game; }));
            EXPECT_THAT(game.missing, IsEmpty());
            game.run_until([] { return room() != rm_gm_racing || exists<obj_win_end>(); });
            // The wait above accepts either ending, leaving the room or the win object appearing
            // in it, so that this line can tell which one came. House 0, stage 4 is the one race
            // that may show the win object.
            EXPECT_EQ(exists<obj_win_end>(), house == 0 && stage == 4);
            EXPECT_THAT(game.actions(), testing::IsSupersetOf({"enter", "progress_5 success", "exit"}));
            // Must hold after both runs: the newcomer's race has to raise the flag from 0, the
            // veteran's has to leave it at 1.
            EXPECT_TRUE(setting().flag("tutor_race"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Race, EveryRace, testing::ValuesIn(races));

// A slot counts only when it is both visible and filled. The result maps slot to attachment, so
// two vehicles compare equal only if the same slots show the same things.
std::map<std::string, std::string> loads_in_sight(const Skeleton& vehicle) {
    std::map<std::string, std::string> shown;
    for (const char* slot : {"cargo_1", "cargo_2", "cargo_3", "circle_big", "circle_big2", "stock_item_0",
                             "stock_item_1", "stock_item_2", "stock_item_3"}) {
        if (vehicle.slot_alpha(slot) > 0 && !vehicle.attachment(slot).empty()) shown[slot] = vehicle.attachment(slot);
    }
    return shown;
}

TEST(Race, TheVehicleCarriesWhatTheCraneLoadedOnIt) {
    for (const auto& [house, stage] : {std::pair{0, 4}, {1, 1}, {2, 11}, {3, 3}, {4, 10}}) {
        TestGame game{at_stage(house, stage, rm_load), veteran};
        Child child{game, Style::eager, 1};
        std::map<std::string, std::string> loaded;
        // The map is taken anew at each check while the loading lorry exists and keeps its last
        // value once the lorry is gone. When obj_car appears, it therefore holds the final look at
        // the crane's work.
        ASSERT_TRUE(child.play_until([&] {
            if (const auto lorry = first<obj_car_load>()) loaded = loads_in_sight(lorry->skeleton());
            return exists<obj_car>();
        }));
        // Without this, two empty maps would compare equal on the next line and prove nothing.
        EXPECT_THAT(loaded, testing::SizeIs(testing::Ge(2))) << house << " " << stage;
        EXPECT_EQ(loads_in_sight(first<obj_car>()->skeleton()), loaded) << house << " " << stage;
    }
}

TEST(Race, OnePedalHasTheHoldAndTheHornGivesNoDirection) {
    TestGame game{at_stage(0, 1, rm_gm_racing), veteran};
    game.run_until([] { return race().car_started; });
    // Drops what the run-up reported, so that the actions checked below come from the three holds
    // alone.
    game.events.clear();

    // Each hold has a finger of its own, so forward is still pressed when back and horn go down.
    // The first pedal keeps the hold, although the press on back is reported too.
    hold(game, forward, 0);
    hold(game, back, 1);
    hold(game, horn, 2);
    EXPECT_TRUE(pedal(forward).md);
    EXPECT_FALSE(pedal(back).md);
    EXPECT_THAT(game.actions(),
                testing::IsSupersetOf({"start_moving forward", "tap_backward", "start_moving backward", "tap_horn"}));

    const double before = race().spd;
    game.step();
    // One frame closes 2% of the gap to 20: a speed of 10 would become 10.2. The other two fingers
    // must not alter that.
    EXPECT_DOUBLE_EQ(race().spd, before + (20 - before) * 0.02);

    game.finger_up(2);
    game.step();
    hold(game, horn, 2);
    EXPECT_EQ(std::ranges::count(game.sounds, "bip_bip_bip"), 1) << "the first toot is not over";

    // Fingers 0, 1 and 2 are all still down, so it is the suspension itself that has to release
    // the pedals.
    game.suspend_and_resume();
    EXPECT_FALSE(pedal_held());
}

TEST(Race, BackingUpStopsAtTheStart) {
    TestGame game{at_stage(0, 1, rm_gm_racing), veteran};
    hold(game, back);
    game.step(seconds(12));
    EXPECT_EQ(camera().left, 0);
    EXPECT_NEAR(race().spd, 0, 0.01);
    EXPECT_THAT(game.phrases(), IsEmpty()) << "a held pedal gets no hint";
}

TEST(Race, AnObstacleSlowsTheVehicleAndABoosterFlingsIt) {
    TestGame game{at_stage(0, 1, rm_gm_racing), veteran};
    // Leaves out items flagged visual_speedster, so the box and the booster found here are
    // ordinary road items.
    const auto touched = [](obj_prep::Mode mode) {
        return first<obj_prep>(
            [mode](const obj_prep& item) { return item.bol && item.mode == mode && !item.visual_speedster; });
    };
    hold(game, forward);

    double before = 0;
    game.run_until([&] {
        if (touched(obj_prep::Mode::box)) return true;
        // Keeps the speed of the last frame without a touched box. By the time touched() finds
        // one, the slowdown has already been applied.
        before = race().spd;
        return false;
    });
    // About four fifths of the speed is left: 20 falls to 16. The slack of 0.4 is what one frame
    // of easing adds from a standstill, 2% of 20.
    EXPECT_NEAR(race().spd, before * 0.8, 0.4);
    const auto obstacle = touched(obj_prep::Mode::box);
    // Built while the obstacle still exists, because the report is looked for only after it has
    // gone.
    const std::string report = cat("obstacle_", obstacle->prep_ind, " ", obstacle->type.name, "_passed");
    game.run_until([&] { return !obstacle; }, seconds(2));
    EXPECT_THAT(game.actions(), Contains(report));

    game.run_until([&] { return bool{touched(obj_prep::Mode::speed)}; });
    game.step(14);
    // The pedal alone eases the speed toward 20, so 33 can't be reached without the booster.
    EXPECT_GT(race().spd, 33);
}

TEST(Race, TheFirstHandPressesThePedalAndLaterOnesOnlyPoint) {
    TestGame game{at_stage(0, 1, rm_gm_racing)};
    const auto hand = game.wait_for<race_tap_help>();
    game.run_until(pedal_held);
    game.run_until([&] { return !hand; });
    EXPECT_FALSE(pedal_held());
    EXPECT_THAT(game.phrases(), ElementsAre("ph_race_light_tutor_forward"));

    const auto second = game.wait_for<race_tap_help>();
    // Ends on whichever comes first, the hand leaving or a pedal being held, so the next line
    // catches a second hand that presses.
    game.run_until([&] { return !second || pedal_held(); });
    EXPECT_FALSE(pedal_held());
}

TEST(Race, AChildWhoCopiesTheDemonstrationKeepsDriving) {
    TestGame game{at_stage(0, 1, rm_gm_racing)};
    const auto hand = game.wait_for<race_tap_help>();
    // The finger goes down while the hand is still there. When the hand leaves it must not take
    // the child's own hold with it, though it does release a pedal that it pressed itself.
    hold(game, forward);
    game.run_until([&] { return !hand; });
    EXPECT_TRUE(pedal(forward).md);
}

TEST(Race, APauseFarDownTheRoadKeepsEverythingInPlace) {
    TestGame game{at_stage(0, 4, rm_gm_racing), veteran, on_screen(1920, 768)};
    // Measures from the camera's corner, so that places far apart on the road can be compared.
    // From here on the name means this lambda, no longer the helper used in the line above.
    const auto on_screen = [] { return first<obj_PauseBtn>()->position - camera().top_left(); };
    const Vec2 button = on_screen();

    hold(game, forward);
    game.run_until([] { return camera().left > 9000; });
    game.pause();
    game.unpause();
    EXPECT_GT(camera().left, 9000);
    EXPECT_NEAR(on_screen().x, button.x, tolerance);
    // The finger is lifted only further down, so the pause has to be what released the pedal.
    EXPECT_FALSE(pedal_held());

    Child child{game, Style::eager, 1};
    game.finger_up();
    ASSERT_TRUE(child.play_until([] { return exists<obj_win_end>(); }));
    EXPECT_EQ(first<obj_win_end>()->position, camera().centre());
    game.run_until_room(rm_puzzle);
    EXPECT_EQ(get_progress(0), 5);
}

TEST(Race, PressingEverythingAtOnceLeavesARaceThatCanBeFinished) {
    for (int seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        TestGame game{at_stage(0, 4, rm_gm_racing), with_seed(seed), on_screen(seed % 2 ? 1024 : 1920, 768)};
        Child child{game, Style::monkey, static_cast<std::uint64_t>(seed)};
        child.stage = 4;
        // The pause room counts as racing, since random presses may open it and that is not yet
        // the end of the race.
        const auto racing = [] { return room() == rm_gm_racing || room() == rm_pause; };
        for (int frame = 0; frame < seconds(90) && racing(); ++frame) child.fidget();

        child.let_go_and_play_on();
        EXPECT_TRUE(child.play_until([&] { return !racing(); }, seconds(120)));
        EXPECT_THAT(game.missing, IsEmpty());
    }
}

TEST(Race, ADeveloperRemovesAnItemAndSkipsToTheFinish) {
    TestGame game{at_stage(0, 1, rm_gm_racing), veteran, on_platform(Platform::desktop)};
    const auto item = game.wait_for<obj_prep>();
    const int items = count<obj_prep>();
    game.tap(item);
    input().set_middle_button(true);
    game.step(2);
    // Two frames with the button down remove nothing. The item goes in the frame after the
    // release, and it goes alone.
    EXPECT_TRUE(item);
    input().set_middle_button(false);
    game.step();
    EXPECT_FALSE(item);
    EXPECT_EQ(count<obj_prep>(), items - 1);

    game.hit_key(character_key('H'));
    // run_until gives the number of frames it waited, here three seconds' worth, give or take 20.
    EXPECT_NEAR(game.run_until([] { return room() != rm_gm_racing; }), seconds(3), 20);
    EXPECT_THAT(game.actions(), Contains("exit"));
}

TEST(Race, AGoldCoinFliesToTheCornerOfTheMovingScreenAndIsCounted) {
    TestGame game{at_stage(0, 1, rm_gm_racing), veteran};
    hold(game, forward);
    game.run_until([] { return camera().left > 3000; });
    game.finger_up();
    const auto coin = create<obj_gold_coin_fly>(camera().centre());
    game.run_until([&] { return coin->alpha < 1; }, seconds(10));
    // The screen may still be moving, so the corner is taken from where the camera is now: with
    // its corner at (3000, 0) the coin must be within 10 of (3080, 80).
    EXPECT_LE(distance(coin->position, camera().top_left() + Vec2{80, 80}), 10);
    game.run_until([&] { return !coin; }, seconds(10));
    EXPECT_EQ(global().gold_coin_collected, 1);
    EXPECT_TRUE(global().coin_coll_text);
    EXPECT_THAT(game.missing, IsEmpty());
}

TEST(Race, TheFarmLorryCarriesWhatItsHouseGaveIt) {
    // In the citrus house the lorry comes from the grove with its crates full; elsewhere, unless the crane loaded it,
    // nobody says what it carries.
    for (const auto& [house, stage, load] : {std::tuple{4, 8, "oranges"}, std::tuple{2, 2, "covered"}}) {
        // The game begins in the race room itself, so no crane has loaded anything before the
        // slots are read.
        TestGame game{at_stage(house, stage, rm_gm_racing), veteran};
        game.run_until([] { return exists<obj_car>(); });
        for (const char* slot : {"stock_item_0", "stock_item_1"}) {
            EXPECT_EQ(first<obj_car>()->skeleton().attachment(slot), load) << house << ":" << stage << " " << slot;
        }
        EXPECT_THAT(game.missing, IsEmpty());
    }
}
}  // namespace
}  // namespace corvantis
