#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "harness/test_game.h"
#include "runtime/files/files.h"

namespace corvantis {
namespace {

TEST(Stores, ProgressOnlyRisesAndSurvivesARestart) {
    const TempDir data;
    {
        TestGame game{in_data_dir(data.path()), first_start};
        EXPECT_EQ(global().current_mod, "XX");
        EXPECT_TRUE(global().sound && global().music);
        set_progress(corn, 5);
        set_progress(corn, 3);
        set_progress(seasonal_house, 1);
    }
    TestGame game{in_data_dir(data.path()), first_start};
    EXPECT_EQ(global().run_count, 2);
    EXPECT_EQ(get_progress(corn), 5);
    EXPECT_EQ(get_progress(wheat), 0);
    EXPECT_FALSE(SecureMap::load("setting.json")->has("-1"));
}

TEST(Stores, ValuesOfTheWrongKindOrRangeGetTheirDefaults) {
    const TempDir data;
    {
        const Files folders{data.path(), data.path()};
        SecureMap stored;
        stored.set("lang", "../de");
        stored.set("sound", "loud");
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
    EXPECT_THAT((std::array{get_progress(wheat), get_progress(corn), get_progress(citrus)}), ElementsAre(13, 0, 4));
}

TEST(Stores, ADamagedStoreFallsBackOnItsLastGoodCopy) {
    const TempDir data;
    {
        TestGame game{in_data_dir(data.path())};
        set_progress(wheat, 4);
    }
    std::ofstream{data.path() / "setting.json"} << "{\"wheat\": 1";

    TestGame game{in_data_dir(data.path()), first_start};
    EXPECT_EQ(get_progress(wheat), 4);
}

TEST(Stores, AKillInTheMiddleOfSavingLosesNothing) {
    const TempDir data;
    { const TestGame game{in_data_dir(data.path()), with_setting("corn", 7)}; }

    for (int round = 0; round < 20; ++round) {
        const pid_t saver = fork();
        if (saver == 0) {
            const Files folders{data.path(), data.path()};
            Store store{"setting.json"};
            store.load();
            for (int count = 0;; ++count) store.set_and_save("click_cnt", count);
        }
        std::this_thread::sleep_for(std::chrono::microseconds{1000 + 317 * round});
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        const TestGame game{in_data_dir(data.path()), first_start};
        ASSERT_EQ(get_progress(corn), 7) << "round " << round;
    }
}

TEST(Stores, TheGameStartsWhereNothingCanBeSaved) {
    TestGame game{in_data_dir("/dev/null/nowhere"), first_start, at_stage(0, 0, rm_menu)};
    set_progress(wheat, 1);
    EXPECT_EQ(get_progress(wheat), 1);
}

}  // namespace
}  // namespace corvantis
