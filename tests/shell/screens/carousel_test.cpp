#include "harness/test_game.h"
#include "runtime/graphics/graphics.h"
#include "shell/kit/display/room_change.h"
#include "shell/screens/carousel/obj_btn_game.h"
#include "shell/screens/carousel/obj_menu_carousel.h"
#include "shell/screens/carousel/obj_next_house.h"
#include "shell/screens/carousel/obj_prewiew.h"
#include "support/window_pixels.h"

namespace corvantis {
namespace {

constexpr Vec2 middle_card{512, 222};
constexpr Vec2 right_card{710, 236};
constexpr Vec2 left_card{314, 236};

double settled_position(TestGame& game) {
    game.step(40);
    return game.find<obj_menu_carousel>()->pos;
}

TEST(Carousel, ATapBringsACardToTheMiddleAndASecondStartsIt) {
    TestGame game{at_stage(wheat, 0, rm_menu_stage), with_setting("wheat", 5)};
    game.tap(right_card);  // locked
    EXPECT_EQ(settled_position(game), 5);
    game.tap(left_card);
    EXPECT_EQ(settled_position(game), 4);

    game.drag(middle_card, middle_card + Vec2{0, 13});
    EXPECT_EQ(room(), rm_menu_stage);
    game.drag(middle_card, middle_card + Vec2{0, 12});
    EXPECT_EQ(room(), rm_puzzle);
    EXPECT_EQ(global().cur_stage, 4);
    EXPECT_EQ(setting().count("last_wheat"), 4);
    EXPECT_THAT(game.reports(), Contains("0_sub_menu action+1"));
}

TEST(Carousel, ADragFollowsTheFingerAndAFlickRunsOnToAWholeCard) {
    TestGame game{at_stage(strawberry, 0, rm_menu_stage)};
    EXPECT_THAT(game.phrases(), ElementsAre("gc_strawberry"));

    game.finger_down(middle_card);
    game.step();
    game.slide(middle_card - Vec2{275, 0}, 10);
    game.step(2);
    EXPECT_NEAR(game.find<obj_menu_carousel>()->pos, 2.2, 0.001);
    game.finger_up();
    EXPECT_EQ(settled_position(game), 2);
    EXPECT_THAT(game.sounds, Contains("carousel_tick").Times(2));

    game.drag(middle_card, middle_card - Vec2{400, 0}, 200);
    EXPECT_EQ(settled_position(game), 7);

    game.tap(middle_card);  // the parade, still locked
    EXPECT_EQ(settled_position(game), 0);
    EXPECT_THAT(game.reports(), Contains("1_sub_menu action+2"));

    game.hit_key(Key::back);
    EXPECT_EQ(room(), rm_menu);
}

TEST(Carousel, AFinishedHouseOpensAtItsLastCardAndOffersTheEndlessParade) {
    TestGame game{at_stage(strawberry, 0, rm_menu_stage), with_setting("strawberry", 7),
                  with_setting("last_strawberry", 6)};
    game.tap(right_card);
    EXPECT_EQ(settled_position(game), 7);
    game.tap(middle_card);

    EXPECT_EQ(room(), rm_parade);
    EXPECT_TRUE(global().infinity_parade);
    EXPECT_EQ(setting().count("last_strawberry"), 6);
}

// The play button breathes in the middle, and the sun behind the next house's badge shines in the corner: each is
// drawn on its own, and the window shows what a whole frame would show.
TEST(Carousel, AFinishedHouseAtRestDrawsOnlyWhatMovesAndLooksAsIfDrawnWhole) {
    TestGame game{at_stage(wheat, 0, rm_menu_stage), with_setting("wheat", 13)};
    ASSERT_TRUE(game.find<obj_next_house>());
    game.step(seconds(3));
    graphics().render();
    const PixelSize window = graphics().window_size();
    double most = 0;
    double all = 0;
    for (int frame = 0; frame < seconds(2); ++frame) {
        game.step();
        ASSERT_TRUE(graphics().render()) << frame;
        most = std::max(most, graphics().drawn_pixels());
        all += graphics().drawn_pixels();
        ASSERT_EQ(pixels_off(window_pixels(window), graphics().screenshot()), 0) << frame;
    }
    // One box around the button and the badge would hold a third of the window.
    EXPECT_LT(most, window.width * window.height / 6.0);
    // The sun's rays stretch one after another, and the rest of it stays still, so that the screen costs little more
    // than a farm's carousel in which only the play button breathes: a turning sun redrew a tenth of the window.
    EXPECT_LT(all / seconds(2), window.width * window.height / 30.0);
}

TEST(Preview, SuggestsAnUnfinishedHouseThatIsPresentAndStartsIt) {
    TestGame game{at_stage(wheat, 0, rm_menu_stage), with_setting("wheat", 13), with_setting("strawberry", 7),
                  with_setting("corn", 3)};
    game.push(game.find<obj_next_house>());
    EXPECT_THAT(game.phrases(), ElementsAre("gc_corn"));
    game.hit_key(Key::back);
    EXPECT_FALSE(modal_window_open() || phrase_playing());

    game.push(game.find<obj_next_house>());
    game.tap(game.find<obj_prewiew>());
    EXPECT_EQ(room(), rm_puzzle);
    EXPECT_TRUE(stage_is(corn, 3));
    EXPECT_THAT(game.reports(),
                testing::IsSupersetOf({"0_menu_stage next_preview_2 close", "0_menu_stage next_preview_2 goto_next"}));
    EXPECT_THAT(game.missing, IsEmpty());
}

// The grown-ups' gate may open a second preview over the first, of the card that came last.
TEST(Preview, AfterTheGateShowsTheLastCardAndClosesWithTheFirst) {
    TestGame game{at_stage(wheat, 0, rm_menu_stage), with_setting("wheat", 13), with_setting("strawberry", 3),
                  with_setting("corn", 3)};
    const auto card = game.find<obj_next_house>();
    const int other = card->chapter == corn ? strawberry : corn;
    create<obj_next_house>(card->position + Vec2{0, 200}, other, load_next_house_picture(other, "other_card"));
    game.push(card);
    global().preview = true;
    scr_show_prew();
    ASSERT_EQ(count<obj_prewiew>(), 2);
    EXPECT_TRUE(exists<obj_prewiew>([&](const obj_prewiew& shown) { return shown.name == other; }));

    game.hit_key(Key::back);
    EXPECT_FALSE(exists<obj_prewiew>() || modal_window_open());
}

TEST(SeasonalHouse, HasNoContentAndLeadsBackToTheMap) {
    for (const Room entered : {rm_menu_stage, rm_puzzle}) {
        TestGame game{at_stage(seasonal_house, 0, entered)};
        game.run_until_room(rm_menu);
    }
}

}  // namespace
}  // namespace corvantis
