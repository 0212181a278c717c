/*
 * Plays a running game through TestGame: a test starts in a given stage, usually opens the pause
 * or a stage end screen, acts as a player would, and steps frames until the expected room or state
 * is there. Results are read from the current room, the sound state, the saved settings and the
 * recorded actions and reports. Handles taken with find or create before a room change tell
 * afterwards whether that instance is still alive. The advert test answers in the provider's place
 * through the async queue.
 */
#include "harness/test_game.h"
#include "runtime/device/device.h"
#include "runtime/runtime.h"
#include "runtime/world/async.h"
#include "services/adverts/mediation.h"
#include "services/analytics/Analytic.h"
#include "shell/kit/display/room_change.h"
#include "shell/kit/display/sprite_cache.h"
#include "shell/kit/display/view.h"
#include "shell/kit/sound_assets.h"
#include "shell/kit/windows/obj_screen_locker.h"
#include "shell/screens/obj_bg.h"
#include "shell/screens/pause/obj_PauseBtn.h"
#include "shell/screens/pause/pause_buttons.h"
#include "shell/screens/stage_end/obj_win_end.h"
#include "shell/screens/stage_end/obj_win_end_final.h"
#include "support/folders.h"

namespace corvantis {
namespace {

void answer_about_interstitial(const char* action, int status) {
    post_async(AsyncEvent{"iron_source"}.set("type", "inter").set("action", action).set("sta", status));
}

// The installed content, but for the folder with the curtain.
class ContentWithoutCurtain : public TempDir {
public:
    // Links the entries instead of copying them, a top-level folder as one link, so the compiled
    // content itself stays as it is.
    ContentWithoutCurtain() {
        for (const auto& entry : std::filesystem::directory_iterator{compiled_dir() / "content"}) {
            if (entry.path().filename() != "UI")
                std::filesystem::create_symlink(entry, path() / entry.path().filename());
        }
    }
};

TEST(Pause, BackByButtonDimmerOrKeyReturnsToTheGameAsItWas) {
    TestGame game{at_stage(0, 0, rm_gas), veteran};
    const auto button = game.find<obj_PauseBtn>();
    const std::function<void()> ways_back[] = {
        [&] { game.unpause(); },
        [&] {
            game.tap(Vec2{40, 300});
        },
        [&] { game.hit_key(Key::back); },
    };
    for (const auto& go_back : ways_back) {
        // One game serves all three rounds, so the events of the round before have to go, or
        // ElementsAre would see them too.
        game.events.clear();
        game.pause();
        EXPECT_TRUE(audio().is_paused(Sound::actions_snd));
        go_back();

        // The handle still holds, so the room was kept through the pause and not built anew,
        // unlike after a retry.
        EXPECT_TRUE(button);
        EXPECT_FALSE(room_persistent() || audio().is_paused(Sound::actions_snd));
        EXPECT_THAT(game.actions(), ElementsAre("pause enter", "pause presed_BtnBack"));
    }
}

TEST(Pause, AResizedWindowDoesNotStretchTheGameAndIsFittedByTheNextRoom) {
    TestGame game{at_stage(0, 0, rm_gas), veteran, on_screen(1280, 720)};
    // Width over height, so that the two are compared by shape and not by size: 1280 x 720 gives
    // 1.78, 1024 x 768 gives 1.33.
    const auto shape = [](Vec2 size) { return size.x / size.y; };
    runtime().resize_window({1024, 768});
    game.pause();
    game.unpause();
    EXPECT_EQ(camera(), view());
    EXPECT_NEAR(shape(device().gui_size()), shape(camera().size()), 0.01);

    // Resuming keeps the room that was there before the resize; the retry starts it again, and
    // that is when the camera takes the new window size.
    game.pause();
    game.push(game.find<obj_pRetry>());
    game.step(2);
    EXPECT_EQ(camera().size(), (Vec2{1024, 768}));
}

TEST(Pause, RetryStartsTheRoomAnew) {
    TestGame game{at_stage(0, 0, rm_gas), veteran};
    const auto button = game.find<obj_PauseBtn>();
    game.pause();
    game.push(game.find<obj_pRetry>());
    game.step(2);

    EXPECT_EQ(room(), rm_gas);
    EXPECT_FALSE(button);
    EXPECT_FALSE(audio().is_paused(Sound::actions_snd));
    EXPECT_THAT(game.actions(), Contains("pause presed_BtnRestart"));
}

TEST(Pause, HomeGoesBehindTheCurtainAndCannotBeCalledOff) {
    const ContentWithoutCurtain broken;
    // Home has to lead to the same end with and without the curtain's folder. The broken content
    // is declared outside the loop because its links must outlive the game that reads them.
    for (const auto& content : {compiled_dir() / "content", broken.path()}) {
        TestGame game{at_stage(0, 0, rm_gas), veteran, with_content(content)};
        game.pause();
        game.push(game.find<obj_pHome>());
        // The way home has already begun, so this key must not resume the game; the check on
        // presed_BtnBack below would show it.
        game.hit_key(Key::back);
        game.run_until_room(rm_menu_stage);
        EXPECT_FALSE(audio().is_playing(Sound::stage_complete));  // the curtain's jingle went with the game
        game.run_until([] { return !exists<Curtain>(); }, seconds(2));

        EXPECT_THAT(game.actions(), Not(Contains("pause presed_BtnBack")));
        EXPECT_TRUE(audio().is_playing(Sound::menu_snd));
    }
}

TEST(Pause, AGameThatEndsInTheSameFrameIsNotLeftParked) {
    // Asks for another room in its own step, so that the room change falls into the same frame as
    // the pause that the back key asks for.
    struct Ending : Instance {
        void on_step() override { room_goto_ext(rm_action_lvl, Transition::slide, Sprites::clear); }
    };
    TestGame game{at_stage(0, 0, rm_gas), veteran};
    create<Ending>({});
    game.hit_key(Key::back);
    EXPECT_EQ(room(), rm_action_lvl);
    EXPECT_FALSE(exists<obj_pause>() || audio().is_paused(Sound::actions_snd));

    // Had the left room been kept for a return from the pause, entering rm_gas again could bring
    // Ending back with it.
    game.jump_to(0, 1, rm_gas);
    EXPECT_FALSE(exists<Ending>());
}

TEST(Backdrop, TheRaceStandsOnTheMapsBackdropUnderItsSky) {
    TestGame game{at_stage(0, 4, rm_gm_racing), veteran};
    EXPECT_EQ(background().sprite(), cached_sprite("spr_bg_map"));
    // The comparison above would also hold if both sides gave the same wrong sprite, so this one
    // is ruled out by itself.
    EXPECT_NE(background().sprite(), spr_gear());
}

TEST(LevelTime, LeavesThePauseOutAndNamesTheStageThatWasPlayed) {
    TestGame game{at_stage(0, 4, rm_gas), veteran};
    // Play lasts 15 + 10 = 25 seconds, which makes two full tens for the level; the 60 seconds of
    // pause make six of their own. Were the pause counted as play, the level would reach 85
    // seconds and eight tens.
    game.step(seconds(15));
    game.pause();
    game.step(seconds(60));
    game.unpause();
    game.step(seconds(10));
    create<obj_win_end>({});
    game.run_until_room(rm_puzzle);

    // By now the game has moved on to rm_puzzle, but the report must still name the stage just
    // played: index 4, reported as 5.
    EXPECT_THAT(game.reports(), Contains("0_level[5] g5_truck fuel_station total_time 2"));
    EXPECT_THAT(game.reports(), Contains("10_sec_cutoff level_pause").Times(6));
    EXPECT_THAT(game.reports(), Contains("10_sec_cutoff level_wheat_fuel_station_5").Times(2));
}

TEST(StageEnd, SavesTheProgressAndOpensOverWhatComesNext) {
    // Ending stage 3 with progress 3 saves 4. Replaying stage 1 with progress 5 leaves 5, as older
    // progress is not lowered. Stage 6 saves 7 but leads to the menu, and the current stage stays
    // 6.
    const struct {
        int stage;
        int progress_before;
        int progress;
        Room next_room;
        int next_stage;
    } cases[] = {{3, 3, 4, rm_puzzle, 4}, {1, 5, 5, rm_puzzle, 2}, {6, 6, 7, rm_menu_stage, 6}};

    for (const auto& each : cases) {
        TestGame game{at_stage(strawberry, each.stage, rm_gas), veteran,
                      with_setting("strawberry", each.progress_before)};
        const auto screen = create<obj_win_end>({});
        game.hit_key(Key::back);
        // The exact count shows that the back key pressed just before neither hurries nor stops
        // the screen.
        EXPECT_EQ(game.run_until_room(each.next_room), 28);
        EXPECT_TRUE(screen && audio().is_playing(Sound::stage_complete));

        // Reads the file again instead of asking the running game, so the progress is known to be
        // saved already when the next room opens.
        EXPECT_EQ(SecureMap::load("setting.json")->number("strawberry"), each.progress);
        game.run_until([&] { return !screen; });
        EXPECT_EQ(global().cur_stage, each.next_stage);
    }
}

TEST(StageEnd, TheSecondScreenLeadsToTheMapAndKeepsTheBackKeyFromIt) {
    TestGame game{at_stage(0, 0, rm_gas), veteran};
    const auto screen = create<obj_win_end_final>({});
    EXPECT_GT(game.run_until_room(rm_menu), 20);  // behind closed doors
    EXPECT_TRUE(global().game_finished);
    game.hit_key(Key::back);
    EXPECT_FALSE(modal_window_open());
    game.run_until([&] { return !screen; }, seconds(3));
    EXPECT_THAT(game.missing, IsEmpty());
}

TEST(StageEnd, GoesOnAtOnceWithoutItsAnimation) {
    const ContentWithoutCurtain broken;
    TestGame game{at_stage(0, 0, rm_gas), veteran, with_content(broken.path())};
    create<obj_win_end>({});
    // Two steps are enough here, against 28 frames when the animation plays.
    game.step(2);
    EXPECT_TRUE(stage_is(0, 1));
    EXPECT_FALSE(exists<obj_win_end>());
}

TEST(StageEnd, GoesOnOnceWithTheSoundBackWhateverTheAdvertAnswers) {
    // The cooldown column tells whether time_inter() must be false afterwards: it is after a close
    // with status 1 or a failed show, but not after a close with status 0 or an action named
    // "nothing".
    const struct {
        const char* action;
        int status;
        bool cooldown;
    } answers[] = {{"close", 1, true}, {"show", 0, true}, {"close", 0, false}, {"nothing", 0, false}};

    for (const auto& answer : answers) {
        TestGame game{at_stage(0, 0, rm_gas), veteran};
        // Reports an advert as loaded before the stage ends, so that the end screen has one to
        // show.
        answer_about_interstitial("load", 1);
        create<obj_win_end>({});
        game.run_until([] { return setting().count("inter_cnt") == 1; });
        EXPECT_TRUE(audio().is_paused(Sound::actions_snd));

        AsyncQueue::current().take();  // the provider has no advert, and says so
        answer_about_interstitial(answer.action, answer.status);
        game.step(seconds(5));

        // Stage 1 and not 2: the answer and the screen's own course must not both move the game
        // on.
        EXPECT_TRUE(stage_is(0, 1)) << answer.action;
        EXPECT_FALSE(exists<obj_win_end>() || audio().is_paused(Sound::actions_snd));
        EXPECT_EQ(ads().time_inter(), !answer.cooldown);
        EXPECT_THAT(game.reports(), Contains("ads_shows 1"));
    }
}

}  // namespace
}  // namespace corvantis
