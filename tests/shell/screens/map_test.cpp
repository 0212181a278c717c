/*
 * Plays the map and the windows that open over it: houses, teasers, the scrolling camera and the
 * dialogs. Tests tap or push what stands on the map and then look at the room, the chapter and
 * stage chosen, or the windows left open. Several end by asking modal_window_open(), because a
 * window that disappears without giving up its hold would leave the map deaf to touch.
 */
#include <fstream>

#include "harness/test_game.h"
#include "runtime/files/files.h"
#include "shell/kit/display/obj_empty.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/windows/obj_btn_close.h"
#include "shell/kit/windows/obj_dlg.h"
#include "shell/kit/windows/obj_dlg_btn.h"
#include "shell/kit/windows/obj_screen_locker.h"
#include "shell/screens/carousel/obj_prewiew.h"
#include "shell/screens/map/obj_cam_controller.h"
#include "shell/screens/map/obj_comming_soon.h"
#include "shell/screens/map/obj_joker.h"
#include "shell/screens/map/obj_map_house.h"

namespace corvantis {
namespace {

Vec2 slot_of(int house) {
    // The result is used unchecked, so the house asked for must stand on the map.
    return first<obj_map_house>([house](const obj_map_house& each) { return each.ind == house; })->start_position;
}

TEST(Map, AHouseStartsItsStageOrOpensItsCarousel) {
    // The border lies between 11 and 12: up to 11 the progress is itself the stage to start, and
    // from 12 on the carousel opens and cur_stage stays 0.
    for (const auto& [progress, next_room] :
         {std::pair{0, rm_puzzle}, {11, rm_puzzle}, {12, rm_menu_stage}, {13, rm_menu_stage}}) {
        TestGame game{at_stage(0, 0, rm_menu), with_setting("corn", progress)};
        // Drops what was noted during the start, so that the reports below come from the tap.
        game.events.clear();
        game.tap(slot_of(corn));
        game.run_until_room(next_room);

        EXPECT_EQ(global().cur_chapter, corn);
        EXPECT_EQ(global().cur_stage, next_room == rm_puzzle ? progress : 0);
        EXPECT_THAT(game.reports(), testing::IsSupersetOf({"1st_main_menu first_action btn_house 2",
                                                           "main_menu first_choise 2", "1st_main_menu spent_time 0"}));
    }
}

TEST(Map, AFinishedHouseTakesOnlyItsOwnTaps) {
    TestGame game{at_stage(0, 0, rm_menu), with_setting("wheat", 13)};
    game.tap(Vec2{512, 470});
    // Gives a wrongly started change of room time to show.
    game.step(20);
    EXPECT_EQ(room(), rm_menu);

    game.tap(slot_of(strawberry));
    game.run_until_room(rm_puzzle);
    EXPECT_EQ(global().cur_chapter, strawberry);
}

TEST(Map, AnAbsentHouseNeedsTheNetwork) {
    TestGame game{at_stage(0, 0, rm_menu), offline};
    game.tap(slot_of(citrus));
    // The dialog's button is waited for and not looked up, since it need not be there as soon as
    // the dialog is.
    const auto ok = game.wait_for<obj_dlg_btn>();
    EXPECT_EQ(game.find<obj_dlg>()->name, "no_inet");

    game.push(ok);
    EXPECT_FALSE(modal_window_open() || exists<DialogElement>());
    EXPECT_THAT(game.missing, IsEmpty());
}

TEST(Map, ATeaserShowsAHouseButStartsNothing) {
    TestGame game{at_stage(0, 0, rm_menu)};
    create_at_depth<obj_joker>(room_centre(), 1);
    game.push(create<obj_comming_soon>({512, 470}, corn));
    // On the carousel a tap on the preview starts the stage; over a teaser it must leave the
    // player on the map.
    game.tap(game.find<obj_prewiew>());
    game.hit_key(Key::back);

    EXPECT_EQ(room(), rm_menu);
    EXPECT_FALSE(modal_window_open());
    EXPECT_THAT(game.missing, IsEmpty());
}

TEST(Map, UnderAScrollingCameraADragIsNoTap) {
    TestGame game{at_stage(0, 0, rm_menu)};
    create<obj_cam_controller>(room_centre());
    game.drag(slot_of(corn), slot_of(corn) - Vec2{40, 0});
    // The camera runs on after the finger lifts: a drag of 40 ends with its left edge at 80.
    game.step(60);

    EXPECT_EQ(room(), rm_menu);
    EXPECT_NEAR(camera().left, 80, 0.1);
}

TEST(ExitDialog, ClosesByItsCrossItsDimmerAndTheBackKeyButNotByItsFrame) {
    TestGame game{at_stage(0, 0, rm_menu), on_screen(2400, 1080)};
    const std::function<void()> ways_out[] = {
        [&] { game.push(game.find<obj_btn_close>()); },
        [&] {
            // This point exists on the wide screen alone: at 2400 by 1080 the view begins at about
            // -127, so -100 is visible, beside the frame and on the dimmer.
            game.tap(Vec2{-100, 300});
        },
        [&] { game.hit_key(Key::back); },
    };
    for (const auto& leave : ways_out) {
        game.hit_key(Key::back);
        EXPECT_NEAR(game.wait_for<obj_dlg_btn>()->position.x, 512, 0.01);
        // A tap on the frame itself, which must leave the dialog open; without it a dialog that
        // closes on any tap would pass.
        game.tap(Vec2{300, 330});
        ASSERT_TRUE(exists<obj_dlg>());
        leave();
        EXPECT_FALSE(exists<obj_dlg>() || modal_window_open() || exists<obj_btn_close>());
    }

    // The dialog is opened once more, because its button ends the game and could not be tried
    // inside the loop.
    game.hit_key(Key::back);
    game.push(game.wait_for<obj_dlg_btn>());
    EXPECT_TRUE(device().game_ended());
}

TEST(Map, AnAbsentHousesDamagedCardIsReplacedByItsBuiltInOne) {
    const TempDir data;
    const auto card = data.path() / Files::downloaded_folder / "menu/new_card/sunflower/g_0.png";
    std::filesystem::create_directories(card.parent_path());
    // The file starts like a PNG and then breaks off, so it is found but cannot be decoded. It has
    // to be in place before the game starts and loads the map.
    std::ofstream{card} << "\x89PNG cut short";

    TestGame game{in_data_dir(data.path()), at_stage(0, 0, rm_menu)};
    const auto house = game.find<obj_map_house>([](const obj_map_house& each) { return each.ind == sunflower; });
    EXPECT_FALSE(house->download);
    // The gear stands for a failed load, so another sprite here means that the built-in card was
    // found.
    EXPECT_NE(house->sprite(), spr_gear());
}

TEST(Dialog, StepsThreeInFrontOfEachThingInFrontOfItAsItComesUponThem) {
    TestGame game{at_stage(0, 0, rm_menu)};
    double front = 0;
    // A smaller depth is nearer to the player, so the minimum is the front.
    for (const Instance& any : each<Instance>()) front = std::min(front, any.depth);
    // Met in this order, the second one is passed by the step in front of the first.
    create_at_depth<obj_empty>({}, front - 10);
    create_at_depth<obj_empty>({}, front - 12);

    // The first thing moves the dialog to front - 10 - 3 = front - 13, which is already past front
    // - 12. Met the other way round, front - 12 would have sent it to front - 15.
    EXPECT_EQ(ins_dlg("exit")->depth, front - 13);
}

TEST(Dialog, HidesEveryWindowsCrossUntilItIsFilled) {
    TestGame game{at_stage(0, 0, rm_menu)};
    ins_dlg("exit");
    game.step(5);
    ins_dlg("no_inet");
    const auto alphas = [] {
        std::vector<double> all;
        for (const obj_btn_close& cross : each<obj_btn_close>()) all.push_back(cross.alpha);
        for (const obj_screen_locker& dimmer : each<obj_screen_locker>()) all.push_back(dimmer.alpha);
        return all;
    };
    // Two windows give two crosses and two dimmers, hence four values. No step has passed since
    // the second window was made, so the first window's pair is hidden at once too.
    EXPECT_THAT(alphas(), ElementsAre(0, 0, 0, 0));
    game.step(3);
    EXPECT_THAT(alphas(), ElementsAre(1, 1, 1, 1));
}

}  // namespace
}  // namespace corvantis
