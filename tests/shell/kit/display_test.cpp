/*
 * Checks what the player sees and reads: the camera's view of a window, the length of room
 * changes, redrawing, the sprite cache, the label table and the reading of numbers. Most tests
 * open a TestGame in a chosen room, step it frame by frame and look at the global state behind the
 * picture. Frame counts are exact, so a change in timing shows here at once.
 */
#include "harness/test_game.h"
#include "runtime/graphics/graphics.h"
#include "services/buttons/obj_btnBack.h"
#include "shell/kit/display/labels.h"
#include "shell/kit/display/obj_swap_room.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/display/view.h"
#include "shell/kit/support/maths.h"
#include "shell/screens/start/Billing.h"

namespace corvantis {
namespace {

TEST(Display, TheReferenceAreaStaysWholeAndCentredOnEveryScreen) {
    // The corners follow from an area of 1024 by 575. At 2400 by 1080 the height fits, the view is
    // 575 * 2400 / 1080 = 1277.8 wide, and (1277.8 - 1024) / 2 = 126.9 lies to the left. The view
    // stops growing at 1440 wide and 800 high: 1500 by 500 draws just 1440 * 500 / 575 = 1252.2
    // pixels across, and 800 by 800 just 625 down. An upright 768 by 1024 counts as 1024 by 768.
    const struct {
        Vec2 window;
        Vec2 corner;
        Vec2 drawn;
    } screens[] = {
        {{1280, 720}, {0, -0.5}, {1280, 720}},   {{2400, 1080}, {-126.9, 0}, {2400, 1080}},
        {{1500, 500}, {-208, 0}, {1252.2, 500}}, {{1024, 768}, {0, -96.5}, {1024, 768}},
        {{768, 1024}, {0, -96.5}, {1024, 768}},  {{800, 800}, {0, -112.5}, {800, 625}},
    };
    for (const auto& screen : screens) {
        TestGame game{on_screen(screen.window.x, screen.window.y), at_stage(0, 0, rm_menu_stage)};
        EXPECT_LT(distance(camera().top_left(), screen.corner), 0.1) << screen.window.x;
        EXPECT_LT(distance(camera().centre(), room_centre()), 0.001);
        EXPECT_LT(distance(global().display_size, screen.drawn), 0.1);
        EXPECT_LT(distance(game.find<obj_btnBack>()->position, screen.corner + Vec2{60, 60}), 0.1);
    }
}

TEST(Display, AFadeLastsTenFramesAndASlideTwentyFive) {
    TestGame game{at_stage(0, 0, rm_menu)};
    for (const auto& [transition, frames] : {std::pair{Transition::fade, 10}, {Transition::slide, 25}}) {
        // Lets the room settle first, so that the count below holds nothing but the new change.
        // The second change leads from rm_menu_stage to itself and still takes its full 25 frames.
        game.step(30);
        room_goto_ext(rm_menu_stage, transition, Sprites::clear);
        EXPECT_EQ(game.run_until([] { return !exists<obj_swap_room>(); }), frames);
    }
}

// A tablet's battery pays for every picture drawn.
TEST(Display, AStillScreenIsDrawnOnceAndAMovingOneInEveryFrame) {
    TestGame game{at_stage(wheat, 0, rm_menu)};
    const auto drawn_in = [&game](int frames) {
        int drawn = 0;
        for (int frame = 0; frame < frames; ++frame) {
            game.step();
            drawn += graphics().render();
        }
        return drawn;
    };
    // The result is dropped on purpose: these frames let the entry into the room finish before the
    // counting starts.
    drawn_in(seconds(2));
    EXPECT_EQ(drawn_in(seconds(3)), 0) << "the map";
    game.hit_key(Key::back);
    drawn_in(seconds(2));
    EXPECT_EQ(drawn_in(seconds(3)), 0) << "the exit dialog";

    // The carousel's play button breathes.
    game.jump_to(wheat, 0, rm_menu_stage);
    drawn_in(seconds(2));
    // seconds() gives a number of frames, so equality here means one drawing in each of them.
    EXPECT_EQ(drawn_in(seconds(1)), seconds(1));
}

TEST(SpriteCache, ANameKeepsItsSpriteUntilTheNextClearingChange) {
    TestGame game{at_stage(0, 0, rm_menu)};
    // A failed load answers with the gear and does not take the name, which is why the same name
    // can still get a real sprite below.
    EXPECT_EQ(loadSprite("no/such.png", "picture"), spr_gear());
    EXPECT_THAT(device().shown_notices(), IsEmpty());

    const Sprite loaded = loadSprite("UI/dlg/btn_l_size.png", "picture");
    EXPECT_NE(loaded, spr_gear());
    // The name decides and not the path: "picture" is already held, so the other file is not used.
    EXPECT_EQ(loadSprite("UI/dlg/spr_dlg5_6.png", "picture"), loaded);

    room_goto_ext(rm_menu_stage, Transition::fade, Sprites::keep);
    EXPECT_TRUE(loaded);
    // No step lies between the call and the check, so the sprites go within room_goto_ext() itself
    // and not at the end of the fade. A sprite handle kept across such a call turns false.
    room_goto_ext(rm_menu_stage, Transition::fade, Sprites::clear);
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(loadSprite("UI/dlg/btn_l_size.png", "picture"));
    EXPECT_TRUE(spr_gear());
}

TEST(SpriteCache, OnTheDesktopAFailureShowsAMessage) {
    TestGame game{on_platform(Platform::desktop)};
    loadSprite("no/such.png", "picture");
    EXPECT_THAT(device().shown_notices(), ElementsAre("sprite load error: no/such.png"));
}

TEST(Labels, TheKitTableAnswersInTheLanguageAndNamesAWrongQuestion) {
    TestGame game{in_language("de")};
    game.run_until([] { return exists<Billing>(); });
    EXPECT_EQ(oru_get_loc_text("yes"), "Ja");
    // Wrong questions are answered with a text and not with an exception, so a caller would show
    // these words on the screen.
    EXPECT_EQ(oru_get_loc_text("retry download"), "invalid key");
    EXPECT_EQ(oru_get_loc_text(), "not enough parametres");
    // Kept in every language, though no screen shows them.
    EXPECT_GT(spr_text(TextSlot::yes).width(), 0);
    EXPECT_GT(spr_text(TextSlot::no).width(), 0);
}

TEST(Maths, NumbersAreReadLeniently) {
    // Characters that cannot belong to a number are passed over, and a doubled minus counts once.
    // 1e999 is too large for a double and gives 0, not infinity.
    const std::pair<std::string_view, double> texts[] = {
        {"+12.5x", 12.5}, {"--5", -5}, {"e5", 5}, {"abc", 0}, {"1e999", 0}};
    for (const auto& [text, number] : texts) EXPECT_EQ(safe_real(text), number) << text;
    EXPECT_EQ(f_real(" 1 2"), 12);
}

}  // namespace
}  // namespace corvantis
