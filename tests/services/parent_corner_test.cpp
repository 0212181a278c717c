/*
 * Checks the gate in front of the parents' corner and what the corner offers behind it. A wrong
 * answer, the back key, a tap outside and the close button must all lead back to the menu, and
 * only the right answer opens the corner. Inside, the tests push the offers and links and look at
 * the room, the opened links, the stored settings and the reports.
 */
#include <array>
#include <set>
#include "harness/grown_up.h"
#include "platform/links.h"
#include "platform/providers/url.h"
#include "runtime/files/files.h"
#include "services/gate/obj_btnParental.h"
#include "services/gate/obj_captcha.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/windows/obj_dlg_btn.h"
#include "shell/kit/windows/obj_dlg_text.h"

namespace corvantis {

namespace {

using testing::EndsWith;

TEST(ParentalGate, OnlyTheRightAnswerLetsAnybodyThrough) {
    TestGame game{on_screen(1800, 760)};
    game.run_until_room(rm_menu);
    const std::vector<std::function<void()>> failures{
        [&] { answer_gate(game, false); },
        [&] { game.hit_key(Key::back); },
        [&] { game.tap(game.find<obj_btnParental>()); },  // lands on the dimmer
        [&] { game.push(game.find<obj_btn_close>()); },
    };
    for (const auto& fail : failures) {
        game.step();
        game.tap(game.find<obj_btnParental>());
        game.wait_for<obj_captcha>();
        game.step();
        std::set<int> answers;
        // A set drops repeated numbers, so a size of four means four different answers.
        for (const obj_capBtn& button : each<obj_capBtn>()) answers.insert(button.num);
        EXPECT_EQ(answers.size(), 4);

        fail();
        game.step(seconds(1));
        EXPECT_EQ(room(), rm_menu);
        // The gate must be fully gone, or the next round would tap into leftovers of this one.
        EXPECT_FALSE(modal_window_open() || exists<obj_capBtn>());
    }
    enter_parent_corner(game);
    // One report for each of the four failures, and one success from the entry just above. The
    // first action counts once, although the button was tapped at least five times.
    EXPECT_THAT(game.reports(), Contains("capcha solve_capcha obj_btnParental 0").Times(4));
    EXPECT_THAT(game.reports(), Contains("capcha solve_capcha obj_btnParental 1").Times(1));
    EXPECT_THAT(game.reports(), Contains("1st_main_menu first_action btn_parental").Times(1));
}

TEST(ParentCorner, BothLayoutsOfferToPlayOnOrToRate) {
    for (const Platform platform : {Platform::android, Platform::ios}) {
        TestGame game{on_platform(platform)};
        std::set<bool> played_on;
        // A visit offers either to play on or to rate. The loop ends once both have come up, and
        // the limit stops it if one never does, in which case the checks below fail.
        for (int visit = 0; visit < 20 && played_on.size() < 2; ++visit) {
            enter_parent_corner(game);
            // Whichever of its two pictures is shown.
            for (const auto* picture : platform == Platform::ios ? std::array{"spr_photo1", "spr_photo3"}
                                                                 : std::array{"spr_photos_paid1", "spr_photos_paid2"}) {
                EXPECT_TRUE(cached_sprite(picture)) << picture;
            }
            game.push(game.find<obj_dlg_btn>([](const obj_dlg_btn& button) { return !button.track_back_key; }));
            // Playing on leads to the menu at once, while rating stays in the corner.
            played_on.insert(room() == rm_menu);
            // enter_parent_corner starts from the menu, so a visit that ended in rating has to
            // leave first.
            if (room() == rm_parental) game.hit_key(Key::back);
        }
        EXPECT_THAT(game.reports(), Contains("parent_corner action play_now"));
        EXPECT_THAT(device().opened_links(), Contains(links().store_page()));
        EXPECT_TRUE(setting().flag("rate"));
        EXPECT_THAT(game.reports(), Contains("parent_corner first_enter 1").Times(1));
        EXPECT_THAT(game.missing, IsEmpty());
    }
}

TEST(ParentCorner, TheMenuRenewsItsMarkerAtEveryArrival) {
    TestGame game;
    game.run_until_room(rm_menu);
    // The foreign content makes the check meaningful: without it, the marker of the first arrival
    // would pass for a renewed one.
    files().write_data("enter.txt", "left by an older version");
    enter_parent_corner(game);
    game.hit_key(Key::back);
    game.run_until_room(rm_menu);
    EXPECT_EQ(files().read_data("enter.txt"), " ");
}

TEST(ParentCorner, ItsLinksOpenInstalledPages) {
    TestGame game;
    enter_parent_corner(game);
    for (obj_dlg_text& link : each<obj_dlg_text>()) game.tap(link);

    // The order is that of the link texts in the corner. A wrong count ends the test here, before
    // the files are looked up.
    ASSERT_THAT(device().opened_links(), ElementsAre(EndsWith("/privacy.html"), EndsWith("/terms.html")));
    for (const std::string& link : device().opened_links())
        EXPECT_TRUE(std::filesystem::exists(path_of_file_url(link)));
}

}  // namespace

}  // namespace corvantis
