/*
 * Checks the parade that closes a house and the endless one by stepping a simulated game and
 * reading its instances, sounds and reports. Vehicles drive in from the left with their balloons;
 * a closing parade ends in booms and then in the stage-complete screen or the preview of another
 * house, while an endless one keeps refilling its line. The settings say which houses are finished
 * and so decide what follows, which is why many tests start by filling them in. The last test
 * turns to the balloon editor, with a writer that only remembers the row.
 */
#include <malloc.h>

#include <map>
#include <set>

#include "harness/test_game.h"
#include "minigames/loading_race_parade/parade/obj_parade.h"
#include "minigames/loading_race_parade/parade/obj_parade_boom.h"
#include "minigames/loading_race_parade/parade/obj_parade_bubble.h"
#include "minigames/loading_race_parade/parade/obj_parade_ts.h"
#include "minigames/loading_race_parade/parade/parade_tap_help.h"
#include "playtest/child.h"
#include "services/adverts/obj_inter_anim.h"
#include "shell/kit/display/view.h"
#include "shell/kit/sound_assets.h"
#include "shell/screens/carousel/obj_next_house.h"
#include "shell/screens/carousel/obj_prewiew.h"
#include "shell/screens/hints/hint.h"
#include "shell/screens/pause/obj_PauseBtn.h"
#include "shell/screens/pause/pause_buttons.h"
#include "shell/screens/stage_end/obj_win_end.h"

namespace corvantis {
namespace {

using testing::IsSupersetOf;

// The setting named after a house holds how many of its stages are done, so the full count leaves
// none open. With 3 instead, the stage to play next is the one with index 3.
TestOption finished(int house) { return with_setting(get_name_chapter(house), get_stages_cnt(house)); }
// Stages count from 0, so the last one is the count less one.
TestOption closing(int house) { return at_stage(house, get_stages_cnt(house) - 1, rm_parade); }

// As the carousel's last card does.
void enter_endless_parade(TestGame& game, int house) {
    game.jump_to(house, 0, rm_menu_stage);
    // Set between the two jumps, so that the flag is already up when the parade room opens.
    global().infinity_parade = true;
    game.jump_to(house, 0, rm_parade);
}

// Waits for a balloon that has not been burst and is well inside the screen. No step comes between
// the wait and the tap, so the same condition still finds one.
void burst_one(TestGame& game) {
    const auto in_reach = [](const obj_parade_bubble& each) {
        return each.tap && each.position.x > 100 && each.position.x < 800;
    };
    game.run_until([&] { return exists<obj_parade_bubble>(in_reach); });
    game.tap(game.find<obj_parade_bubble>(in_reach));
}

// Keeps the order of the reports and cuts off the first word, so that "1_endless_parade 1_enter_1"
// becomes "1_enter_1".
std::vector<std::string> endless_reports(const TestGame& game) {
    std::vector<std::string> found;
    for (const std::string& report : game.reports()) {
        if (report.starts_with("1_endless_parade ")) found.push_back(report.substr(report.find(' ') + 1));
    }
    return found;
}

TEST(Parade, TheVehiclesLineUpWithTheirGapsAndBalloons) {
    TestGame game{closing(strawberry)};
    game.step(2);
    std::vector<double> starts;
    for (const obj_parade_ts& vehicle : each<obj_parade_ts>()) starts.push_back(vehicle.start_position.x);
    // The gaps are not equal: 415 lies between the first two vehicles and 410 between the next
    // two.
    EXPECT_THAT(starts, ElementsAre(-160, -575, -985, -1405, -1815, -2225, -2625));

    const auto lorry = game.find<obj_parade_ts>([](const obj_parade_ts& each) { return each.name == "g5_truck"; });
    const auto balloon = game.find<obj_parade_bubble>([&](const obj_parade_bubble& each) { return each.idd == lorry; });
    // The offset is measured from where the vehicle was before its last step, because the balloon
    // is one step behind it.
    EXPECT_EQ(balloon->position - lorry->previous_position, (Vec2{118, -1}));
    // Seven vehicles with two balloons each.
    EXPECT_EQ(count<obj_parade_bubble>(), 14);
}

// The line waiting off the screen holds no pictures: a vehicle loads its own a second or more before it comes into
// sight, so that they have decoded by then, and gives them back once it has passed.
TEST(Parade, AVehicleHoldsItsPicturesOnlyNearTheScreen) {
    for (const bool endless : {false, true}) {
        TestGame game{finished(strawberry)};
        endless ? enter_endless_parade(game, strawberry)
                : game.jump_to(strawberry, get_stages_cnt(strawberry) - 1, rm_parade);
        const auto leader =
            game.find<obj_parade_ts>([](const obj_parade_ts& each) { return each.name == "g15_tractor_bucket"; });
        // Held past the leader's own life, so that the end of the test can ask whether the picture
        // itself was given back.
        const Sprite picture = leader->sprite();

        std::map<std::int64_t, int> dressed;  // the frame at which each vehicle had its pictures
        std::set<std::int64_t> seen;
        int most_dressed = 0;
        // The time limit ends the endless parade, whose line never runs out; the closing one may
        // end sooner.
        for (int frame = 0; frame < seconds(60) && exists<obj_parade_ts>(); ++frame) {
            int now_dressed = 0;
            for (const obj_parade_ts& vehicle : each<obj_parade_ts>()) {
                // Each starts its parade from the beginning; those dressed as the room began have taken a step.
                if (vehicle.sprite() && dressed.try_emplace(vehicle.id(), frame).second) {
                    EXPECT_EQ(vehicle.frame(), frame == 0 ? 1 : 0) << vehicle.name;
                }
                now_dressed += vehicle.sprite().exists();
                // The margin of 200 counts a vehicle as in sight a little before its position
                // reaches the left edge.
                const bool in_sight = vehicle.position.x + 200 > view().left;
                // The insert succeeds once for each id, so what follows is checked only at the
                // moment a vehicle first comes into sight.
                if (!in_sight || !seen.insert(vehicle.id()).second) continue;
                ASSERT_TRUE(dressed.contains(vehicle.id())) << vehicle.name;
                // Vehicles dressed at frame 0 start too near the screen for a full second of
                // warning, so only later ones are held to it.
                if (dressed[vehicle.id()] > 0) {
                    EXPECT_GE(frame - dressed[vehicle.id()], seconds(1)) << vehicle.name;
                }
            }
            most_dressed = std::max(most_dressed, now_dressed);
            game.step();
        }
        EXPECT_FALSE(picture.exists()) << endless;
        // The closing parade must have shown all seven vehicles, and the endless one more than
        // ten, which takes it into its second pass.
        EXPECT_GT(seen.size(), endless ? 10U : 6U);
        EXPECT_LE(most_dressed, 5);
    }
}

// Only the one house is marked as finished, so no other is offered and the stage-complete screen
// follows the booms.
TEST(Parade, EveryHouseClosesForANewcomerAndAVeteranOnEveryScreen) {
    for (const bool tutorials_done : {false, true}) {
        for (const Vec2 screen : {Vec2{1024, 768}, Vec2{1440, 575}}) {
            for (const int house : house_list) {
                SCOPED_TRACE(cat("house ", house, ", width ", screen.x, tutorials_done ? ", veteran" : ", first run"));
                TestGame game{closing(house), finished(house), on_screen(screen.x, screen.y),
                              tutorials_done ? TestOption{veteran} : [](TestSetup&) {}};
                // The newcomer waits to be shown.
                Child child{game, tutorials_done ? Style::eager : Style::idle, 1};
                ASSERT_TRUE(child.play_until([] { return exists<obj_parade_boom>(); }, seconds(60)));
                EXPECT_EQ(count<obj_parade_boom>(), 4);
                EXPECT_FALSE(exists<obj_parade_bubble>());
                EXPECT_NEAR(game.run_until([] { return exists<obj_win_end>(); }), seconds(2.5), 2);
                game.run_until_room(rm_menu_stage);
                EXPECT_THAT(game.missing, IsEmpty());
            }
        }
    }
}

TEST(Parade, TheHintBurstsABalloonInSightThatIsNotCountedAsTheChilds) {
    TestGame game{closing(strawberry), finished(strawberry)};
    burst_one(game);
    EXPECT_NEAR(game.run_until([] { return exists<Hint>(); }), seconds(5), 2);
    game.run_until([] { return !exists<Hint>(); });
    EXPECT_TRUE(camera().contains(game.find<obj_parade_bubble>(std::not_fn(&obj_parade_bubble::tap))->position));
    game.run_until_room(rm_menu_stage);

    // The child burst one balloon, and the other pops came from hints. The reports have to split
    // them in the same way.
    const auto by_hints = std::ranges::count(game.sounds, "balloon_pop") - 1;
    EXPECT_THAT(game.actions(), IsSupersetOf({cat("hint_num ", by_hints), cat("burst_balloon_num 1"), cat("exit")}));
}

// The hand goes to the first balloon on the road even as it nears the right edge, while some of it will still be in
// sight when the hand bursts it. A pause holds the hint back until the second vehicle's first balloon is that far;
// the leader's are carried out of sight before a hand could reach them.
TEST(Parade, TheHintGoesToTheFirstBalloonThatItCanBurstInSight) {
    TestGame game{closing(strawberry), finished(strawberry), veteran};
    game.step(2);
    const auto second =
        game.find<obj_parade_ts>([](const obj_parade_ts& each) { return each.start_position.x == -575; });
    const auto balloon =
        game.find<obj_parade_bubble>([&](const obj_parade_bubble& each) { return each.idd == second; });
    // The hint should fall when the balloon is 270 short of the right edge.
    const double at_hint = view().right - 270;
    // The pause starts the five-second wait again. The game is therefore paused while the balloon
    // is still as far from that place as it drives in five seconds and ten steps.
    game.run_until([&] { return balloon->position.x >= at_hint - obj_parade_ts::speed * (seconds(5) + 10); });
    game.pause();
    game.unpause();

    const auto hand = game.wait_for<parade_tap_help>();
    // Guards the test itself: a balloon further than 320 from the edge would not try the case at
    // all.
    ASSERT_GE(balloon->position.x + 320, view().right);
    game.step();
    EXPECT_EQ(hand->position, balloon->position - Vec2(0, 80));
    // The reference turns false once the hand is gone, by which time it must have burst the
    // balloon.
    game.run_until([&] { return !hand; });
    EXPECT_FALSE(balloon->tap);
    // Its left side is still within the view, so at least that part of the burst could be seen.
    EXPECT_LT(balloon->box().left, view().right);
}

TEST(Parade, AfterASecondHouseItLeadsOnToAnUnfinishedOne) {
    TestGame game{closing(strawberry), finished(wheat), finished(strawberry), with_setting("corn", 3)};
    const auto preview = game.wait_for<obj_prewiew>();
    EXPECT_EQ(preview->name, corn);  // the other two have not been downloaded
    EXPECT_FALSE(preview->ist);
    EXPECT_FALSE(game.find<obj_PauseBtn>()->visible);
    // The parade music goes on under the preview, but at a lower gain.
    EXPECT_DOUBLE_EQ(audio().gain(Sound::snd_parade_music), 0.6);

    // On the preview the back key does not return to the map. It goes on to the offered house, at
    // the first stage not yet done.
    game.hit_key(Key::back);
    game.run_until_room(rm_puzzle);
    EXPECT_TRUE(stage_is(corn, 3));
    EXPECT_THAT(game.reports(), Contains("1_level[7] g20_fair_truck parad exit"));
}

// With corn finished too there is nothing left to offer, so the preview is passed over.
TEST(Parade, WithNoHouseToOfferTheStageCompleteScreenFollows) {
    TestGame game{closing(strawberry), finished(wheat), finished(strawberry), finished(corn)};
    game.wait_for<obj_win_end>();
    EXPECT_FALSE(exists<obj_prewiew>());
}

TEST(Parade, AHouseWithoutVehiclesLeadsBackToTheMap) {
    TestGame game{at_stage(seasonal_house, 0, rm_parade)};
    game.run_until_room(rm_menu);
}

TEST(Parade, TheLeftArrowSetsADrivingVehicleBack) {
    TestGame game{closing(strawberry), on_platform(Platform::desktop)};
    const auto vehicle = game.find<obj_parade_ts>();
    const double before = vehicle->position.x;
    game.hit_key(Key::left);
    // One key press must leave the vehicle further left than it was, and after that it still has
    // to drive all the way out.
    EXPECT_LT(vehicle->position.x, before);
    game.run_until([&] { return !vehicle; });
}

TEST(Parade, EndsWhateverIsPressed) {
    for (int seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        // Even seeds have a second house finished and can end in a preview; odd ones name
        // strawberry twice and so have only one.
        TestGame game{closing(strawberry), finished(strawberry), finished(seed % 2 == 0 ? wheat : strawberry),
                      with_seed(seed)};
        Child monkey{game, Style::monkey, static_cast<std::uint64_t>(seed)};
        const auto over = [] { return room() != rm_parade && room() != rm_pause; };
        for (int frame = 0; frame < seconds(25) && !over(); ++frame) monkey.fidget();
        monkey.let_go_and_play_on();
        EXPECT_TRUE(monkey.play_until(over, seconds(60)));
    }
}

// Compares the first five minutes with the following twenty-five. Anything left behind by each
// vehicle or balloon would pile up over a hundred passes and exceed the small allowances.
TEST(EndlessParade, RunsForHalfAnHourWithoutGrowing) {
    TestGame game{finished(strawberry), on_screen(1440, 575)};
    enter_endless_parade(game, strawberry);

    std::vector<std::string_view> order;
    // Reserved before the first measurement, so that the list does not grow and count as memory
    // used by the parade.
    order.reserve(1000);
    std::int64_t newest = 0;
    int most_instances = 0;
    const auto watch = [&](int minutes) {
        for (int second = 0; second < 60 * minutes; ++second) {
            for (const obj_parade_ts& vehicle : each<obj_parade_ts>()) {
                // Ids rise as instances are created, so a larger one than any before means a
                // vehicle that has just joined the line.
                if (vehicle.id() > newest) order.push_back(vehicle.name);
                newest = std::max(newest, vehicle.id());
            }
            most_instances = std::max(most_instances, count<Instance>());
            game.step(frame_rate);
            // The harness records events and sounds as it goes. Left alone, these lists would grow
            // for half an hour and hide what is being measured.
            game.events.clear();
            game.sounds.clear();
        }
        // Large pictures have memory of their own, beside the heap.
        const struct mallinfo2 memory = mallinfo2();
        // The peak is kept from one call to the next, so the late figure covers the whole run and
        // cannot be below the early one.
        return std::pair{most_instances, memory.uordblks + memory.hblkhd};
    };
    const auto [early_instances, early_memory] = watch(5);
    const auto [late_instances, late_memory] = watch(25);
    EXPECT_LE(late_instances, early_instances + 3);
    EXPECT_LE(late_memory, early_memory + 200'000);
    EXPECT_EQ(count<obj_parade_ts>(), 7);

    // Each pass has every vehicle once, and from the third on none follows itself.
    ASSERT_GT(order.size(), 700U);
    // Takes the names in groups of seven and leaves an unfinished group at the end unchecked.
    for (auto pass = order.begin(); order.end() - pass >= 7; pass += 7) EXPECT_EQ(std::set(pass, pass + 7).size(), 7U);
    // Starting at index 7 leaves out the join between the first two passes, at 6 and 7. The first
    // join compared is that of the second and third, at 13 and 14.
    EXPECT_EQ(std::adjacent_find(order.begin() + 7, order.end()), order.end());
}

TEST(EndlessParade, ACardComesAndGoesAndLeadsToItsHouse) {
    TestGame game{finished(wheat), finished(strawberry)};
    enter_endless_parade(game, strawberry);
    game.wait_for<obj_next_house>();
    // A card stays for exactly ten seconds, and the next one comes exactly twenty after it has
    // gone.
    EXPECT_EQ(game.run_until([] { return !exists<obj_next_house>(); }), seconds(10));
    EXPECT_EQ(game.run_until([] { return exists<obj_next_house>(); }), seconds(20));

    // No advert comes between the child and the preview.
    game.push(game.find<obj_next_house>());
    const auto preview = game.find<obj_prewiew>();
    // Forty-five seconds is longer than the forty after which the curtain is drawn in an
    // undisturbed parade, so its absence is due to the preview.
    for (int second = 0; second < 45; ++second) {
        game.step(frame_rate);
        ASSERT_FALSE(exists<obj_inter_anim>());
    }
    game.tap(preview);
    game.run_until_room(rm_puzzle);
    EXPECT_THAT(endless_reports(game), Contains("1_enter_1 exit next_house"));
}

// The first pause returns by back, the second by retry and the third leads home. The first set of
// totals therefore has two pauses and one card, and the second, begun afresh by the retry, has one
// pause and no card.
TEST(EndlessParade, EachPauseAndCardIsCountedOnceAcrossBackRetryAndHome) {
    TestGame game{finished(strawberry)};
    enter_endless_parade(game, strawberry);
    for (int balloon = 0; balloon < 6; ++balloon) burst_one(game);
    game.wait_for<obj_next_house>();
    game.pause();
    // These thirty seconds must not be counted: the total below is 20, less than the wait alone.
    game.step(seconds(30));
    game.unpause();
    game.step(seconds(1));

    game.pause();
    game.push(game.find<obj_pRetry>());
    game.step(seconds(2));
    game.pause();
    game.push(game.find<obj_pHome>());
    game.run_until_room(rm_menu_stage);

    EXPECT_THAT(endless_reports(game),
                ElementsAre("1_enter_1", "1_enter_2", "1_enter_2 restart_lvl", "1_enter_3", "1_enter_3 ballon_cnt 5",
                            "1_enter_3 sec_cnt 20", "1_enter_3 nexthouse_cnt 1", "1_enter_3 pause_cnt 2", "1_enter_3",
                            "1_enter_3 ballon_cnt 0", "1_enter_3 sec_cnt 0", "1_enter_3 nexthouse_cnt 0",
                            "1_enter_3 pause_cnt 1", "1_enter_3 exit menu"));
}

TEST(EndlessParade, TheCurtainIsDrawnEveryFortySecondsAndOpensWithoutAnAdvert) {
    TestGame game{finished(strawberry)};
    enter_endless_parade(game, strawberry);
    EXPECT_NEAR(game.run_until([] { return exists<obj_inter_anim>(); }), seconds(40), seconds(1));
    const int drawn = game.run_until([] { return !exists<obj_inter_anim>(); }, seconds(3));
    // Adding the time that the curtain was up gives the time from one drawing to the next, 41
    // seconds, and not just the gap between them.
    EXPECT_NEAR(drawn + game.run_until([] { return exists<obj_inter_anim>(); }), seconds(41), 1);
}

TEST(BalloonEditor, ADraggedBalloonGivesItsVehiclesNewRow) {
    // Being a BalloonRowWriter, it receives the row that the editor saves and keeps it as text
    // with both offsets.
    struct Notebook : Instance, BalloonRowWriter {
        void save_balloons(std::string_view vehicle, std::span<const Vec2> offsets) override {
            row = cat(vehicle, " ", offsets[0].x, " ", offsets[0].y, " ", offsets[1].x, " ", offsets[1].y);
        }
        std::string row;
    };
    TestGame game{closing(strawberry), on_platform(Platform::desktop)};
    game.step(seconds(3));
    destroy_all<BalloonRowWriter>();  // the real one would change the project's table
    // Created only after the call above, which would have destroyed this writer as well.
    const auto notebook = create<Notebook>({});
    game.hit_key(Key::up);

    const auto balloon = game.find<obj_parade_bubble>();
    // The target is the vehicle's place less {10, 20}, and the saved offset is the vehicle's place
    // less the balloon's, so 10 20 comes out. The second balloon was not moved and keeps its 160
    // 30.
    game.drag(balloon->box().centre(), balloon->idd->position - Vec2{10, 20});
    // The drag must move the balloon without bursting it.
    EXPECT_TRUE(balloon->tap);
    EXPECT_EQ(notebook->row, "g15_tractor_bucket 10 20 160 30");
}

}  // namespace
}  // namespace corvantis
