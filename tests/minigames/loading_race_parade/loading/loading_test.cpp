/*
 * Drives the loading room in a simulated game: fingers move the hook, loads vanish as they are
 * delivered, and the vehicle's skeleton shows what came aboard. Tests with scripted fingers check
 * exact positions and reports, while others hand the game to a Child and look only at the result.
 * Time passes only as the game is stepped, so each wait is a condition or a number of steps. The
 * last two tests visit many stages in one game, so what a stage leaves behind has to be reset
 * before the next.
 */
#include <map>

#include "harness/test_game.h"
#include "minigames/loading_race_parade/loading/caretka.h"
#include "minigames/loading_race_parade/loading/obj_car_load.h"
#include "minigames/loading_race_parade/loading/obj_gruz.h"
#include "minigames/loading_race_parade/loading/obj_kran.h"
#include "playtest/child.h"
#include "shell/screens/pause/obj_PauseBtn.h"
#include "shell/screens/pause/pause_buttons.h"
#include "shell/screens/start/Billing.h"

namespace corvantis {
namespace {

using testing::AnyOf;
using testing::StartsWith;

// Steps the game until the hook reports init. Before that a press does not take hold, so tests
// that grab the hook call this first.
Ref<obj_kran> await_hook(TestGame& game) {
    const auto hook = game.find<obj_kran>();
    game.run_until([&] { return hook->init; });
    return hook;
}

// Leaves the finger down after one step, so the caller can slide the hook on and has to lift the
// finger itself.
void take(TestGame& game, const Ref<obj_kran>& hook) {
    game.finger_down(hook->position);
    game.step();
}

// A slot counts only if it is both opaque to some degree and has a picture; an empty slot at full
// alpha, or a picture at alpha 0, adds nothing. Both families of slot names are tried.
int loads_shown(const Skeleton& vehicle) {
    int shown = 0;
    for (const char* slot : {"cargo_1", "cargo_2", "stock_item_0", "stock_item_1", "stock_item_2", "stock_item_3"}) {
        shown += vehicle.slot_alpha(slot) > 0 && !vehicle.attachment(slot).empty() ? 1 : 0;
    }
    return shown;
}

// The first load is carried to the vehicle by the finger and reported with 1; the second is let go
// where it was picked up, travels by itself and is reported with 0.
TEST(Loading, ADraggedLoadAndADeliveredOneAreReportedApart) {
    TestGame game{at_stage(wheat, 4, rm_load), veteran};
    const auto hook = await_hook(game);
    take(game, hook);
    // The hook moves over the load, goes down to it and carries it to x 680, where it comes off
    // although the finger is still down.
    game.slide({220, 220});
    game.slide({220, 350});
    game.slide({680, 220});
    EXPECT_FALSE(hook->load());

    // The finger has not lifted, and the hook takes the second load.
    game.slide({450, 350});
    ASSERT_TRUE(hook->load());
    game.finger_up();
    game.run_until([] { return !exists<obj_gruz>(); });

    const Skeleton& lorry = game.find<obj_car_load>()->skeleton();
    EXPECT_EQ(lorry.attachment("stock_item_0"), "bag_2");
    EXPECT_EQ(lorry.attachment("stock_item_1"), "bag_5");
    game.run_until_room(rm_gm_racing);
    std::vector<std::string> actions = game.actions();
    // Keeps the comparison to the first eight reports. Had there been fewer, resize would add
    // empty strings and the match would fail.
    actions.resize(8);
    EXPECT_THAT(actions, ElementsAre("enter", "start_loading_1", "success_catching_1", "success_loading_1 1",
                                     "start_loading_2", "success_catching_2", "success_loading_2 0", "exit"));
}

// The vehicle backs in in front of all that was there, even the run-long controller; the hook and its trolley come in
// front of it, and all of them stay behind the pause button.
TEST(Loading, TheVehicleHookAndTrolleyStandInFrontOfAllThatWasThere) {
    TestGame game{at_stage(wheat, 4, rm_load), veteran};
    const auto vehicle = game.find<obj_car_load>();
    const auto hook = game.find<obj_kran>();
    EXPECT_EQ(vehicle->depth, game.find<Billing>()->depth - 2);
    // A smaller depth lies further in front, so each part stands two in front of the one before it
    // and the pause button has the smallest depth of all.
    EXPECT_EQ(hook->depth, vehicle->depth - 2);
    EXPECT_EQ(hook->trolley->depth, hook->depth - 2);
    EXPECT_GT(hook->trolley->depth, game.find<obj_PauseBtn>()->depth);
}

TEST(Loading, TheHookWaitsForTheVehicleStaysUnderTheBeamAndGlidesHome) {
    TestGame game{at_stage(wheat, 4, rm_load), veteran};
    const auto hook = game.find<obj_kran>();
    game.step(50);
    // Fifty steps are too few for the vehicle to arrive, so this press must leave md false. The
    // finger is lifted again, because the real grab below needs a fresh press.
    take(game, hook);
    EXPECT_FALSE(hook->md);
    game.finger_up();

    take(game, await_hook(game));
    game.slide({0, 20});
    // The finger is at {0, 20}, but the hook stops at the left and upper limits of its range, 50
    // and 220.
    EXPECT_EQ(hook->position, (Vec2{50, 220}));
    game.slide({1020, 20});
    game.slide({1020, 570});
    // The finger went down to 570 and the hook stops at 350, the lower limit.
    EXPECT_EQ(hook->position.y, 350);

    game.finger_up();
    game.step(seconds(3));
    EXPECT_LT(distance(hook->position, hook->start_position), 1);
}

// Nobody touches the screen until the eager child at the end. The first hand therefore delivers
// one load by itself, while the second load is left for the child.
TEST(Loading, TheFirstRunDemonstratesOneLoadAndCountsOnlyOnceTheVehicleLeaves) {
    TestGame game{at_stage(strawberry, 1, rm_load)};
    await_hook(game);
    EXPECT_THAT(game.phrases(), IsEmpty());
    EXPECT_TRUE(game.wait_for<obj_help_drag>()->demonstrates());
    EXPECT_THAT(game.phrases(), ElementsAre(AnyOf("ph_stock_auto_light_tutor_1", "ph_stock_light_tutor_help_1")));

    // The second hand only shows the way, however long the child waits.
    game.run_until([] { return count<obj_gruz>() == 1; });
    EXPECT_FALSE(game.wait_for<obj_help_drag>()->demonstrates());
    game.step(seconds(20));
    EXPECT_FALSE(game.find<obj_gruz>()->in_position);
    // Neither the demonstration nor the long wait may set the flag; it is set once the room has
    // been left.
    EXPECT_FALSE(setting().flag("load_tutro"));

    // The extra parentheses keep the commas inside the braces of Child from being read as separate
    // macro arguments.
    ASSERT_TRUE((Child{game, Style::eager, 1}.play_until([] { return room() != rm_load; })));
    EXPECT_TRUE(setting().flag("load_tutro"));
}

TEST(Loading, AVeteranIsToldAtOnceShownLaterAndLeftAloneWhileHolding) {
    TestGame game{at_stage(wheat, 4, rm_load), veteran};
    const auto hook = await_hook(game);
    EXPECT_THAT(game.phrases(), ElementsAre(StartsWith("ph_stock_hook_help_")));
    EXPECT_FALSE(exists<Hint>());

    take(game, hook);
    // Twelve seconds is well over the five after which a free hook brings a hint, so the single
    // phrase shows that holding it stops the reminders.
    game.step(seconds(12));
    EXPECT_EQ(game.phrases().size(), 1U);
    game.finger_up();
    EXPECT_NEAR(game.run_until([] { return exists<Hint>(); }), seconds(5), 1);
}

// The drag ends on a load, which starts its delivery, and the pause falls in the middle of it. One
// load left proves that the delivery went on; two after the retry, with nothing shown on the
// vehicle, prove a fresh start.
TEST(Loading, ADeliveryGoesOnAfterThePauseAndRetryPutsTheLoadBack) {
    TestGame game{at_stage(wheat, 4, rm_load), veteran};
    game.drag(await_hook(game)->position, {450, 350});
    game.pause();
    game.unpause();
    game.run_until([] { return count<obj_gruz>() == 1; });

    game.pause();
    game.push(game.find<obj_pRetry>());
    game.run_until([] { return count<obj_gruz>() == 2; });
    EXPECT_EQ(loads_shown(game.find<obj_car_load>()->skeleton()), 0);
}

TEST(Loading, ADeveloperSeesTheTestCardAndOpensTheCargoSelector) {
    TestGame game{at_stage(wheat, 4, rm_load), veteran, on_platform(Platform::desktop)};
    // Control puts the test picture into the first stock slot, and enter then leaves for the
    // selector's room.
    game.hit_key(Key::control);
    EXPECT_EQ(game.find<obj_car_load>()->skeleton().attachment("stock_item_0"), "spr_gruz_test");
    game.hit_key(Key::enter);
    game.run_until_room(rm_select_gruz);
}

TEST(Loading, CanBeFinishedWhateverWasPressed) {
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        TestGame game{at_stage(wheat, seed % 2 == 0 ? 4 : 6, rm_load), with_seed(seed)};
        Child monkey{game, Style::monkey, static_cast<std::uint64_t>(seed)};
        // Random presses can open the pause screen, so being there does not count as having
        // finished.
        const auto over = [] { return room() != rm_load && room() != rm_pause; };
        // The rough part lasts from 100 frames for seed 12 to 430 for seed 11, so it breaks off at
        // different moments of the loading.
        for (int frame = 0; frame < 100 + seed % 12 * 30 && !over(); ++frame) monkey.fidget();
        monkey.let_go_and_play_on();
        EXPECT_TRUE(monkey.play_until(over, seconds(60)));
    }
}

// The unnamed namespace keeps this type apart from the Visit in corvantis, which carries a sound
// setting instead of a screen.
struct Visit {
    const char* name;
    Vec2 screen;
    bool tutorials_done;
    Style style;
};

// Empty, since it only gives TEST_P a fixture whose GetParam returns a Visit.
class EveryLoading : public testing::TestWithParam<Visit> {};

TEST(Loading, TheSpreaderComesEmptyAndHoldsWhatIsPouredIn) {
    const struct {
        int house;
        int stage;
        const char* heap;
    } spreaders[] = {{wheat, 6, "granules"}, {corn, 0, "heap"}, {citrus, 0, "heap"}};
    // The heap's slot is there from the start but at alpha 0. Delivering the loads brings it to 1
    // with a picture of the same name as the slot.
    for (const auto& [house, stage, heap] : spreaders) {
        SCOPED_TRACE(cat(house, ":", stage));
        TestGame game{at_stage(house, stage, rm_load), veteran};
        const auto spreader = game.find<obj_car_load>();
        EXPECT_EQ(spreader->skeleton().slot_alpha(heap), 0);

        Child child{game, Style::eager, 1};
        ASSERT_TRUE(child.play_until([] { return !exists<obj_gruz>(); }));
        EXPECT_EQ(spreader->skeleton().slot_alpha(heap), 1);
        EXPECT_EQ(spreader->skeleton().attachment(heap), heap);
    }
}

TEST(Loading, ALoadEndsItsFlightWhereTheVehicleThenShowsIt) {
    TestGame game{veteran};
    for (const auto [house, stage] : all_stages()) {
        global().cur_chapter = house;
        global().cur_stage = stage;
        // The check takes no arguments, so the two globals above have to name the stage first.
        // Stages whose loads become an animation are left out, as they show none in the slots.
        if (!scr_chek_start_load() || get_ts_load().stowage == Stowage::anim_gruz) continue;

        SCOPED_TRACE(cat(house, ":", stage));
        game.jump_to(house, stage, rm_load);
        Child child{game, Style::eager, 1};
        std::map<int, Rect> last_seen;
        // Runs before each step, so when a step removes a load, the map still has the box that it
        // had just before.
        game.before_step = [&] {
            for (const obj_gruz& load : each<obj_gruz>()) last_seen[load.gruz_idd] = load.box();
        };
        ASSERT_TRUE(child.play_until([] { return !exists<obj_gruz>(); }));
        // The callback refers to last_seen, which ends with this pass of the loop, so it must be
        // taken off before then.
        game.before_step = {};

        const auto vehicle = game.find<obj_car_load>();
        for (const auto& [item, seen] : last_seen) {
            const Rect shown = vehicle->stowed_box(scr_gruz_selector(item).name, item);
            // Its last step is still to come, and the picture on the pallet is not quite the one on board.
            EXPECT_LT(distance(seen.centre(), shown.centre()), 12) << item;
        }
        game.run_until_room(get_next_room());
    }
}

TEST_P(EveryLoading, IsFinishedWithFingersAndShowsItsLoads) {
    const Visit& visit = GetParam();
    int loadings = 0;
    TestGame game{on_screen(visit.screen.x, visit.screen.y),
                  visit.tutorials_done ? TestOption{veteran} : [](TestSetup&) {}};
    for (const auto [house, stage] : all_stages()) {
        global().cur_chapter = house;
        global().cur_stage = stage;
        if (!scr_chek_start_load()) continue;

        SCOPED_TRACE(cat(house, ":", stage));
        ++loadings;
        // Finishing a loading sets this flag, so without the reset a first-run visit would be a
        // first run only at its first stage.
        setting().set("load_tutro", visit.tutorials_done);
        game.jump_to(house, stage, rm_load);
        game.missing.clear();
        Child child{game, visit.style, 1};
        ASSERT_TRUE(child.play_until([] { return !exists<obj_gruz>(); }, seconds(60)));

        const auto vehicle = game.find<obj_car_load>();
        // Loads stowed as an animation leave the named slots empty; otherwise both loads have to
        // be seen in them.
        EXPECT_EQ(loads_shown(vehicle->skeleton()), vehicle->ts.stowage == Stowage::anim_gruz ? 0 : 2);
        EXPECT_THAT(game.missing, IsEmpty());
        game.run_until_room(get_next_room());
    }
    // Skipped stages fail nothing by themselves, so the count makes sure that the loop really
    // played the loadings.
    EXPECT_EQ(loadings, 13);
}

// The four rows pair each screen with both tutorial states and with both styles. The names become
// part of the test names, so they have to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Loading, EveryLoading,
                         testing::Values(Visit{"FirstRunOnATablet", {1024, 768}, false, Style::eager},
                                         Visit{"FirstRunOnTheWidest", {1440, 575}, false, Style::idle},
                                         Visit{"VeteranOnATablet", {1024, 768}, true, Style::idle},
                                         Visit{"VeteranOnTheWidest", {1440, 575}, true, Style::eager}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace corvantis
