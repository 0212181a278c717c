/*
 * Tests the window that fetches a house's pack after a tap on the map, with a local server that
 * misbehaves on request. The fixture leads a game to that server and waits for the map. The tests
 * then tap the citrus house and compare what the window shows with whether the house is really
 * present.
 */
#include "harness/grown_up.h"
#include "localisation/obj_download_lvl.h"
#include "platform/outside_services.h"
#include "platform/remote_assets.h"
#include "runtime/files/files.h"
#include "shell/kit/stages/houses.h"
#include "shell/screens/map/obj_map_house.h"

namespace corvantis {

namespace {

using Fault = WebServer::Fault;

struct DownloadWindow : testing::Test {
    DownloadWindow() { game.run_until_room(rm_menu); }

    void tap_citrus() {
        game.tap(
            game.find<obj_map_house>([](const obj_map_house& house) { return house.ind == citrus; })->start_position);
        game.wait_for<obj_download_lvl>();
    }

    // The site must stand before the game, whose options need its settings file, and so it also
    // outlives the game.
    Site site = Site::of_packs();
    TestGame game{site.config()};
};

TEST_F(DownloadWindow, ShowsTrueProgressCancelsOnCloseAndOpensTheCarouselWhenDone) {
    outside_services().set_pace(OutsideServices::Pace::free);
    site.misbehave(Fault::stall, "new_card/citrus/g_3");
    tap_citrus();
    game.step();
    site.wait_until_stalled();
    game.step();
    // One file is held back while the pack is under way, so the share has to lie strictly between
    // 0 and 1.
    EXPECT_GT(game.find<obj_download_lvl>()->progress().fraction(), 0);
    EXPECT_LT(game.find<obj_download_lvl>()->progress().fraction(), 1);

    // A tap beside the window closes it, and the checks below show that the house does not arrive
    // afterwards.
    game.tap({10, 300});
    site.misbehave(Fault::none);
    outside_services().set_pace(OutsideServices::Pace::lockstep);
    game.step(5);
    EXPECT_FALSE(modal_window_open());
    EXPECT_FALSE(house_present(citrus));

    tap_citrus();
    game.run_until_room(rm_menu_stage);
    EXPECT_EQ(global().cur_chapter, citrus);
    EXPECT_TRUE(house_present(citrus));
    EXPECT_THAT(game.missing, IsEmpty());
}

TEST_F(DownloadWindow, AFailureLeavesTheHouseAbsentAndSaysSo) {
    // The back key closes the dialog at the end, so the next call can tap the same house in the
    // same game.
    const auto expect_failure = [&] {
        tap_citrus();
        await_dialog(game, "no_inet");
        EXPECT_FALSE(exists<obj_download_lvl>());
        EXPECT_FALSE(house_present(citrus));
        game.hit_key(Key::back);
    };
    site.misbehave(Fault::short_body, "manifest");
    expect_failure();
    site.misbehave(Fault::server_error, ".png");
    expect_failure();

    // Nowhere to store it.
    site.misbehave(Fault::none);
    std::filesystem::remove_all(files().downloaded_dir());
    // A plain file now has the folder's name, so nothing can be stored beneath it, although the
    // server answers properly.
    write_file(files().downloaded_dir(), "in the way");
    expect_failure();
}

TEST_F(DownloadWindow, AHouseThatHasArrivedMeanwhileStartsNothing) {
    // The pack comes in behind the map's back, so the window opened by the tap finds nothing left
    // to fetch.
    remote_assets().download(house_asset_groups("citrus"));
    outside_services().wait();
    tap_citrus();
    game.step(seconds(1));
    EXPECT_FALSE(game.find<obj_download_lvl>()->progress().running());
}

}  // namespace

}  // namespace corvantis
