/*
 * Starts the game from its first room and checks what a player meets on the way to the map: the
 * logo, the language room, the rating and update prompts, and deep links. Tests about several
 * starts build a new TestGame for each over one shared data folder, so what one start saves is
 * what the next one finds. Prompts are looked for a fixed number of steps after the menu opens.
 */
#include "harness/grown_up.h"
#include "localisation/obj_download_lvl.h"
#include "localisation/obj_lang_menu.h"
#include "platform/outside_services.h"
#include "runtime/base/clock.h"
#include "runtime/base/log.h"
#include "runtime/world/async.h"
#include "shell/kit/stages/houses.h"
#include "shell/kit/windows/obj_dlg_btn.h"
#include "shell/screens/map/obj_map_house.h"

namespace corvantis {
namespace {

TEST(StartUp, TheDesktopSkipsTheLogo) {
    TestGame game{on_platform(Platform::desktop)};
    EXPECT_EQ(game.run_until_room(rm_menu), 1);
    EXPECT_THAT(game.reports(),
                ElementsAre("before_menu logo_start", "before_menu logo_finish", "ads_counter consent unknown",
                            "1st_main_menu enter", "before_menu language_selection has_inet reached_menu"));
    EXPECT_THAT(game.sounds, ElementsAre("menu_snd"));
}

TEST(StartUp, OnlyTheFirstStartOnAndroidWaitsLongAndOnlyLaterOnesGreet) {
    // Declared outside the loop, so the second start finds what the first one saved and counts as
    // a later one.
    const TempDir data;
    std::vector<int> frames;
    for (const bool greeted : {false, true}) {
        TestGame game{in_data_dir(data.path())};
        frames.push_back(game.run_until_room(rm_menu));
        EXPECT_EQ(game.phrases() == std::vector<std::string>{"hello"}, greeted);
        EXPECT_THAT(game.missing, IsEmpty());
    }
    // The first start must take about three seconds longer, with ten frames of slack.
    EXPECT_GE(frames[0] - frames[1], seconds(3) - 10);
}

TEST(StartUp, TheLanguageRoomComesFirstWithoutALanguageOrWithoutItsVoices) {
    for (const bool chosen : {false, true}) {
        // Offline, the voices for a chosen language cannot be fetched, so "de" ends in the
        // language room just like a start with no language.
        TestGame game{chosen ? in_language("de") : first_start, offline};
        game.run_until([] { return room() != rm_start; });
        EXPECT_EQ(room(), rm_langSel);
    }
}

TEST(RatePrompt, ComesAtEveryThirdStartUntilItIsUsed) {
    const TempDir data;
    std::vector<int> prompted;
    for (int run = 1; run <= 9; ++run) {
        TestGame game{in_data_dir(data.path())};
        game.run_until_room(rm_menu);
        game.step(40);
        // The game is destroyed at the end of each round, so a run without a prompt still counts
        // as a start for the later ones.
        if (!exists<obj_dlg>()) continue;

        prompted.push_back(run);
        // Run 3 leaves the dialog unused, so it returns at run 6. There the button opens the link,
        // and run 9 stays without a prompt.
        if (run == 6) game.push(game.find<obj_dlg_btn>());
        EXPECT_EQ(device().opened_links().size(), run == 6 ? 1U : 0U);
    }
    EXPECT_THAT(prompted, ElementsAre(3, 6));
}

// A parent in the middle of a download still sees it; a dialog or the grown-ups' question keeps it away.
TEST(RatePrompt, WaitsOnlyForADialogOrTheGate) {
    using Fault = WebServer::Fault;
    const struct {
        const char* opened;
        std::function<void(TestGame&)> open;
        bool prompted;
    } cases[] = {
        {"nothing", [](TestGame&) {}, true},
        {"the house download",
         [](TestGame& game) {
             outside_services().set_pace(OutsideServices::Pace::free);
             // The download hangs at the stalled g_3 file, so its window is still open when the
             // prompt falls due.
             game.tap(game.find<obj_map_house>([](const obj_map_house& house) { return house.ind == citrus; })
                          ->start_position);
             game.wait_for<obj_download_lvl>();
         },
         true},
        {"the gate", [](TestGame& game) { game.tap(game.find<obj_lang_menu>()); }, false},
        {"the exit dialog", [](TestGame& game) { game.hit_key(Key::back); }, false},
    };
    for (const auto& each : cases) {
        Site site = Site::of_packs();
        site.misbehave(Fault::stall, "new_card/citrus/g_3");
        // Two starts are on record, which makes this the third, the one where a prompt is due.
        TestGame game{with_setting("run", 2), site.config()};
        game.run_until_room(rm_menu);
        game.step();
        each.open(game);
        game.step(40);
        // The name is compared because another dialog, such as the one for leaving the game, must
        // not pass for the prompt.
        EXPECT_EQ(exists<obj_dlg>([](const obj_dlg& dialog) { return dialog.name == "rate_us"; }), each.prompted)
            << each.opened;
        // Lets the stalled response finish before the game goes; game was declared after site and
        // is therefore destroyed first.
        site.misbehave(Fault::none);
    }
}

TEST(UpdatePrompt, RestsTwoDaysAndGivesUpAfterTwoRefusalsUntilANewVersion) {
    // Day 1 is too soon after the refusal on day 0. Day 3 asks again and gets the second refusal,
    // so day 9 stays quiet although six days have passed. Its "Last_ver" event makes the next
    // start ask again on the same day.
    const struct {
        int day;
        bool asked;
        const char* answer;
    } starts[] = {{0, true, "Flexible_close"},
                  {1, false, ""},
                  {3, true, "Flexible_close"},
                  {9, false, "Last_ver"},
                  {9, true, ""}};

    const TempDir data;
    for (const auto& start : starts) {
        TestGame game{in_data_dir(data.path())};
        game_clock().set_now(1800000000 + start.day * 24 * 3600);
        bool asked = false;
        // Gathers with |=, so log lines that come after the prompt do not wipe out the finding.
        redirect_log([&](std::string_view line) { asked |= line.ends_with("update prompt"); });
        game.run_until_room(rm_menu);
        game.step(45);
        EXPECT_EQ(asked, start.asked) << "day " << start.day;
        // Sent after the check, so it affects the following starts and not this one.
        post_async(AsyncEvent{"Update"}.set("event", start.answer));
        game.step();
    }
}

TEST(DeepLink, ToASeasonThatHasNoContentDoesNothing) {
    // Starts in the menu, so a link that led anywhere would show as a change of room.
    TestGame game{at_stage(0, 0, rm_menu)};
    for (const char* link : {"corvantis://event_season/", "abc", ""})
        post_async(AsyncEvent{"universal_link"}.set("link", link));
    game.step(5);
    EXPECT_EQ(room(), rm_menu);
}

}  // namespace
}  // namespace corvantis
