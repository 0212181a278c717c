/*
 * Checks the promotion of other games: the start-up message about playable adverts, the icons that
 * visit one after another, and the strip with its dialog. The games run on the example catalogue
 * or on one written by the test, and the links they open show which entry was used. Entries that
 * are empty or not meant to be shown must be passed over without disturbing the rest.
 */
#include "harness/grown_up.h"
#include "platform/outside_services.h"
#include "runtime/files/files.h"
#include "services/promotion/obj_ipromo.h"
#include "services/promotion/obj_spromo_btn.h"
#include "services/promotion/obj_spromo_menu.h"
#include "support/folders.h"

namespace corvantis {

namespace {

using testing::EndsWith;

void open_strip_dialog(TestGame& game) {
    // The strip has to be on screen already, so callers wait for it first.
    game.tap(game.find<obj_spromo_menu>()->position);
    await_dialog(game, "spromo");
}

// The example's pictures under a catalogue of the test's own.
struct OwnCatalogue {
    // The members are built before this body runs, so the site exists before its files do. They
    // only have to be there when a game starts.
    explicit OwnCatalogue(std::string_view text) {
        std::filesystem::copy_file(compiled_dir() / "content/example/bees_icon.png", folder.path() / "a.png");
        write_file(folder.path() / "catalogue.json", text);
    }

    TempDir folder;
    Site site{folder.path(), {{"catalogue_url", "catalogue.json"}}};
};

TEST(Promotion, TheStartUpStartsThePlayableAdvertsOfThePlatformsSiblingGames) {
    for (const Platform platform : {Platform::android, Platform::ios}) {
        TestGame game{on_platform(platform)};
        const Settings& settings = outside_services().settings();
        // The expected ids come from the settings in use, so a change of configuration does not
        // break the test.
        const std::string ids =
            platform == Platform::ios ? settings.ios_playable_games : settings.android_playable_games;
        EXPECT_THAT(game.debug_output(), testing::HasSubstr(cat("playable adverts of ", ids, " (1, 2, 10)")));
    }
}

TEST(Promotion, TheIconsVisitInTurnAndThenTheStripSlidesAndOpensItsLinks) {
    const Site site = Site::of_example_catalogue();
    TestGame game{site.config()};
    for (int turn = 0; turn < 3; ++turn) {
        const auto icon = game.wait_for<obj_ipromo>();
        game.step(seconds(2));
        EXPECT_FALSE(exists<obj_spromo_menu>());
        game.tap(icon);
        // The handle empties when the icon is gone. Without this wait the next turn could find the
        // same icon again.
        game.run_until([&] { return !icon; });
    }
    EXPECT_THAT(device().opened_links(), ElementsAre(EndsWith("cows"), EndsWith("ducks"), EndsWith("bees")));

    const Vec2 window = game.wait_for<obj_spromo_menu>()->position;
    // The items slide past the window, so the one nearest to its position is the one in view.
    const auto shown = [&] { return nearest<obj_spromo_menu_item>(window); };
    const auto first_shown = shown();
    game.step(seconds(8));
    EXPECT_FALSE(shown() == first_shown);
    // After 18 seconds in all, the strip has gone through its items and is back at the first.
    game.step(seconds(10));
    EXPECT_TRUE(shown() == first_shown);

    open_strip_dialog(game);
    EXPECT_EQ(count<obj_spromo_btn>(), 3);
    game.push(game.find<obj_spromo_btn>());
    EXPECT_THAT(device().opened_links().back(), EndsWith("ducks"));
    EXPECT_FALSE(modal_window_open() || exists<obj_spromo_btn>());

    open_strip_dialog(game);
    // Losing the network has to close the open dialog as well as remove the strip.
    device().set_network(Network::offline);
    game.step(seconds(1));
    EXPECT_FALSE(modal_window_open() || exists<obj_spromo_menu_item>());
    EXPECT_THAT(game.missing, IsEmpty());
}

TEST(Promotion, AnEmptyEntryDoesNotKeepClosingTheDialog) {
    const OwnCatalogue catalogue{R"({"strip": [{}, {"picture": "a.png", "link": "https://a.example"}]})"};
    TestGame game{catalogue.site.config(), on_screen(1800, 760)};
    game.wait_for<obj_spromo_menu>();
    open_strip_dialog(game);
    // Ten seconds give the strip time to pass the empty entry, which must not close the dialog.
    // The one usable entry keeps its button.
    game.step(seconds(10));
    EXPECT_EQ(count<obj_spromo_btn>(), 1);
}

TEST(Promotion, EmptyIconsAndTheShopGamesPlayableAdvertAreSkipped) {
    // The second entry's link carries a further parameter after the id, and the game must be
    // recognised all the same. Only the third entry is left to show.
    const OwnCatalogue catalogue{R"({"icons": [{},
        {"picture": "a.png", "link": "market://details?id=org.corvantis.mercavia&x=1", "playable": true},
        {"picture": "a.png", "link": "market://details?id=another", "playable": true}]})"};
    TestGame game{catalogue.site.config()};
    const auto icon = game.wait_for<obj_ipromo>();
    game.step(seconds(2));
    game.tap(icon);
    EXPECT_THAT(device().opened_links(), ElementsAre(EndsWith("another")));
}

}  // namespace

}  // namespace corvantis
