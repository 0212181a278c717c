/*
 * Checks that settings and progress outlive restarts, older stores, damaged files and a killed
 * process. The usual pattern is a TempDir shared by several short lives: one game or a bare
 * SecureMap writes the files, its scope ends, and the next game loads them. The scopes matter,
 * since two games on the same folder at once would prove nothing about a restart. Some tests then
 * read the stored files directly, to see the keys and not the values the game fills in.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "harness/test_game.h"
#include "playtest/child.h"
#include "runtime/files/files.h"
#include "shell/kit/windows/obj_dlg.h"

namespace corvantis {
namespace {

TEST(Stores, ProgressOnlyRisesAndSurvivesARestart) {
    const TempDir data;
    {
        TestGame game{in_data_dir(data.path()), first_start};
        EXPECT_EQ(global().current_mod, "XX");
        EXPECT_TRUE(global().sound && global().music);
        set_progress(corn, 5);
        // A lower value is ignored, so the 5 must come back after the restart.
        set_progress(corn, 3);
        set_progress(seasonal_house, 1);
    }
    TestGame game{in_data_dir(data.path()), first_start};
    // The two starts on this folder make 2, so the counter is stored as well.
    EXPECT_EQ(global().run_count, 2);
    EXPECT_EQ(get_progress(corn), 5);
    EXPECT_EQ(get_progress(wheat), 0);
    EXPECT_FALSE(SecureMap::load("setting.json")->has("-1"));
}

TEST(Stores, ValuesOfTheWrongKindOrRangeGetTheirDefaults) {
    const TempDir data;
    {
        // save() is given a bare file name, so a Files must be alive to say which folder is meant.
        const Files folders{data.path(), data.path()};
        SecureMap stored;
        stored.set("lang", "../de");
        stored.set("sound", "loud");
        // Far outside the range of an int. The count begins again from nothing, and this start
        // makes it 1.
        stored.set("run", -1e300);
        stored.set("wheat", 99);
        stored.set("corn", -3);
        stored.set("citrus", 4);
        stored.save("setting.json");
    }
    TestGame game{in_data_dir(data.path()), first_start};
    EXPECT_EQ(global().current_mod, "XX");
    EXPECT_TRUE(global().sound);
    EXPECT_EQ(global().run_count, 1);
    // Progress of the right kind but out of range goes to the nearest end: 99 becomes 13 and -3
    // becomes 0, while 4 stays as it is.
    EXPECT_THAT((std::array{get_progress(wheat), get_progress(corn), get_progress(citrus)}), ElementsAre(13, 0, 4));
}

// The settings of the first version, which knew nothing of the later houses, lessons and counters.
void save_first_version_settings(const std::filesystem::path& folder, int runs) {
    const Files folders{folder, folder};
    SecureMap stored;
    stored.set("lang", "en");
    stored.set("run", runs);
    stored.set("wheat", 0);
    stored.save("setting.json");
    SecureMap flags;
    flags.set("first_press_lang", 0);
    flags.save("metrica.json");
}

TEST(Stores, AnOlderStoreGainsOnlyTheKeysThatCameLater) {
    const TempDir data;
    save_first_version_settings(data.path(), 4);
    { const TestGame game{in_data_dir(data.path()), first_start}; }

    const Files folders{data.path(), data.path()};
    const auto setting = SecureMap::load("setting.json");
    for (const auto* later : {"tutor_service_air", "tutor_service_pazl", "tutor_service_antifrize", "tutor_race",
                              "load_tutro", "click_cnt", "inter_cnt", "before_menu_lang", "bMr", "strawberry", "citrus",
                              "newyear", "last_sunflower", "last_citrus", "last_newyear"}) {
        // has() is asked too, so that a key must really be in the file and not merely read as
        // zero.
        EXPECT_TRUE(setting->has(later) && setting->number(later) == 0) << later;
    }
    // These keys must stay absent from the file. Writing them for an older player with a made-up
    // value would hide that the player never had them.
    for (const auto* kept_out : {"rate", "music", "sound", "last_wheat", "last_strawberry", "last_corn", "tutor_puzzle",
                                 "tutor_gas", "tutor_action", "tutor_wash"}) {
        EXPECT_FALSE(setting->has(kept_out)) << kept_out;
    }
    EXPECT_EQ(setting->number("run"), 5);

    const auto metrica = SecureMap::load("metrica.json");
    for (const auto* flag : {"first_choise", "first_enter_menu", "first_enter", "parade_enter"}) {
        EXPECT_TRUE(metrica->has(flag)) << flag;
    }
    for (const auto* flag : {"first_action_menu", "first_spent_menu", "first_enter_pc", "first_enter_lang"}) {
        EXPECT_FALSE(metrica->has(flag)) << flag;
    }
}

TEST(Stores, AnOlderPlayerIsNotAskedToRateNorTaughtAgainAndPlaysAWholeStage) {
    const TempDir data;
    save_first_version_settings(data.path(), 2);
    TestGame game{in_data_dir(data.path()), first_start};
    game.run_until_room(rm_menu);
    game.step(40);
    EXPECT_FALSE(exists<obj_dlg>());  // the third start would offer it to a new player

    Child child{game, Style::eager, 1};
    ASSERT_TRUE(child.play_until([&] { return child.stage_done(); }));
    EXPECT_THAT(game.reports(), Not(Contains(testing::StartsWith("1st_main_menu first_action"))));
    EXPECT_THAT(game.phrases(), Not(Contains(testing::HasSubstr("tutor_auto"))));

    // The file is loaded while the game still runs, so the stage was saved during play and not on
    // leaving.
    const auto stored = SecureMap::load("setting.json");
    for (const auto* lesson : {"tutor_puzzle", "tutor_gas", "tutor_action"}) {
        EXPECT_EQ(stored->number(lesson), 1) << lesson;
    }
    EXPECT_EQ(stored->number("wheat"), 1);
    EXPECT_EQ(stored->number("last_wheat"), 1);
    EXPECT_FALSE(stored->has("rate"));
}

TEST(Stores, ADamagedStoreFallsBackOnItsLastGoodCopy) {
    const TempDir data;
    {
        TestGame game{in_data_dir(data.path())};
        set_progress(wheat, 4);
    }
    // The closing brace is missing, so the file cannot be parsed. Its 1 differs from the 4 saved
    // before, so a value picked out of the broken text would be noticed.
    std::ofstream{data.path() / "setting.json"} << "{\"wheat\": 1";

    TestGame game{in_data_dir(data.path()), first_start};
    EXPECT_EQ(get_progress(wheat), 4);
}

TEST(Stores, AKillInTheMiddleOfSavingLosesNothing) {
    const TempDir data;
    { const TestGame game{in_data_dir(data.path()), with_setting("corn", 7)}; }

    for (int round = 0; round < 20; ++round) {
        // No game is alive at this point, so the child inherits none and opens the folder with a
        // Files of its own.
        const pid_t saver = fork();
        if (saver == 0) {
            const Files folders{data.path(), data.path()};
            Store store{"setting.json"};
            store.load();
            // The loop has no end; the child leaves it by the signal alone and never returns into
            // the test.
            for (int count = 0;; ++count) store.set_and_save("click_cnt", count);
        }
        // The wait grows from 1000 to 1000 + 317 * 19 = 7023 microseconds, so that the kills fall
        // on different moments of a save.
        std::this_thread::sleep_for(std::chrono::microseconds{1000 + 317 * round});
        kill(saver, SIGKILL);
        // The saver must be gone before the store is opened again, and waiting also clears away
        // the dead process.
        waitpid(saver, nullptr, 0);

        const TestGame game{in_data_dir(data.path()), first_start};
        ASSERT_EQ(get_progress(corn), 7) << "round " << round;
    }
}

TEST(Stores, TheGameStartsWhereNothingCanBeSaved) {
    // /dev/null is no folder, so nothing can be created below it, whatever rights the test has.
    // Progress then lives in memory alone.
    TestGame game{in_data_dir("/dev/null/nowhere"), first_start, at_stage(0, 0, rm_menu)};
    set_progress(wheat, 1);
    EXPECT_EQ(get_progress(wheat), 1);
}

}  // namespace
}  // namespace corvantis
