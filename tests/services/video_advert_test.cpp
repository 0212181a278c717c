/*
 * Plays the video advert from its start button to each of its endings: the end screen, the cross
 * and a damaged video. A game gets its configuration and video from a site that can be told to
 * misbehave, and the tests check the room, the reports and whether a cooldown has begun. The last
 * two tests cover a configuration that comes late and one that is absent.
 */
#include "harness/grown_up.h"
#include "platform/outside_services.h"
#include "runtime/files/files.h"
#include "runtime/files/ini_file.h"
#include "services/adverts/mediation.h"
#include "services/video/obj_btn_ads_video_play.h"
#include "services/video/obj_movie_btn.h"

namespace corvantis {

namespace {

using testing::MatchesRegex;

void push_start_button(TestGame& game) {
    game.run_until_room(rm_menu);
    // The button is created here, so the test does not depend on the menu placing one.
    game.push(create_at_depth<obj_btn_ads_video_play>({512, 60}, -50));
}

TEST(VideoAdvert, PlaysToItsEndScreenAndGoesOnToTheNextStage) {
    const Site site = Site::of_example_catalogue();
    const TempDir data;
    // Has to be written before the game starts, so that the game finds it as saved data.
    write_file(data.path() / advideo_ini, "[user]\ngroup=7\n");
    TestGame game{site.config(), in_data_dir(data.path())};
    push_start_button(game);
    const auto play = game.wait_for<obj_movie_play_btn>();
    EXPECT_THAT(game.sounds, Contains(testing::EndsWith(".ogv")));
    game.push(play);

    EXPECT_EQ(room(), rm_puzzle);
    EXPECT_EQ(global().cur_stage, 1);
    // An advert played to its end starts the cooldown. The damaged video further down must leave
    // this true.
    EXPECT_FALSE(ads().time_inter());
    EXPECT_THAT(game.reports(), Contains(MatchesRegex("AB_test_1 fake_shot_[01]00 exit exit_play_now 6")));
    // The default of 1 makes the check fail if the value was never written.
    EXPECT_EQ(IniFile(advideo_ini).number("metrics", "first_time_playing", 1), 0);
}

TEST(VideoAdvert, TheCrossLeavesItAtOnceAndItIsSilentWithTheSoundOff) {
    const Site site = Site::of_example_catalogue();
    TestGame game{site.config(), sound_off};
    push_start_button(game);
    game.push(game.wait_for<obj_movie_close_btn>());
    EXPECT_THAT(game.reports(), Contains(MatchesRegex("AB_test_1 .* exit exit_cross 0")));
    EXPECT_THAT(game.sounds, Not(Contains(testing::EndsWith(".ogv"))));
}

TEST(VideoAdvert, ADamagedVideoEndsItWithoutACooldown) {
    Site site = Site::of_example_catalogue();
    for (const auto fault : {WebServer::Fault::short_body, WebServer::Fault::wrong_bytes}) {
        // The fault applies to the video alone, so the configuration that switches the advert on
        // still arrives intact.
        site.misbehave(fault, ".ogv");
        TestGame game{site.config()};
        push_start_button(game);
        game.run_until_room(rm_puzzle);
        EXPECT_THAT(game.reports(), Contains(MatchesRegex("AB_test_1 .* exit exit_player_error .")));
        EXPECT_TRUE(ads().time_inter());
    }
}

TEST(VideoAdvert, ALateConfigurationSwitchesItOnWithoutHoldingTheGameUp) {
    Site site = Site::of_example_catalogue();
    site.misbehave(WebServer::Fault::stall, "remote_config");
    TestGame game{site.config()};
    // Lets the game run on without waiting for answers. The stalled request would otherwise hold
    // up the frames.
    outside_services().set_pace(OutsideServices::Pace::free);
    game.run_until_room(rm_menu);
    EXPECT_FALSE(global().remote_init);
    EXPECT_FALSE(global().advideo_str.value().advideo_enabled);

    site.misbehave(WebServer::Fault::none);
    // Waits for the answer itself, and the frames that follow let the game take it in.
    outside_services().wait();
    game.step(2);
    EXPECT_TRUE(global().remote_init);
    EXPECT_TRUE(global().advideo_str.value().advideo_enabled);
}

TEST(VideoAdvert, SwitchedOffItChangesNothing) {
    TestGame game;
    push_start_button(game);
    EXPECT_EQ(room(), rm_menu);
    // A file left behind would show that the advert had run in part.
    EXPECT_FALSE(files().data_exists(advideo_ini));
}

}  // namespace

}  // namespace corvantis
