#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <thread>

#include "harness/test_game.h"
#include "support/folders.h"

namespace corvantis {
namespace {

constexpr std::array houses{wheat, strawberry, corn, sunflower, citrus};

// Plays the whole game in its own process, in the given data folder, and returns the process.
pid_t start_playing(const std::filesystem::path& data, int seed) {
    const std::string playtest = (compiled_dir() / "corvantis-playtest").string();
    const std::string folder = data.string();
    const std::string seed_text = std::to_string(seed);
    const pid_t player = fork();
    if (player == 0) {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
        execl(playtest.c_str(), playtest.c_str(), "play", "--all", "--data-dir", folder.c_str(), "--seed",
              seed_text.c_str(), nullptr);
        _exit(127);
    }
    return player;
}

std::array<int, houses.size()> stored_progress(const TempDir& data) {
    const TestGame game{in_data_dir(data.path())};
    std::array<int, houses.size()> progress{};
    std::ranges::transform(houses, progress.begin(), get_progress);
    return progress;
}

// A child's game is switched off at any moment: the battery dies, the tablet is snatched away. Whatever stage had
// been finished and saved stays finished, and the game still starts and can be played to its end.
void kill_at_random_moments(int kills) {
    const TempDir data;
    std::mt19937 chance(static_cast<unsigned>(GTEST_FLAG_GET(random_seed)));
    std::array<int, houses.size()> before{};
    for (int round = 0; round < kills; ++round) {
        const pid_t player = start_playing(data.path(), round);
        std::this_thread::sleep_for(std::chrono::milliseconds{std::uniform_int_distribution(20, 2500)(chance)});
        kill(player, SIGKILL);
        waitpid(player, nullptr, 0);

        const auto after = stored_progress(data);
        for (std::size_t house = 0; house < houses.size(); ++house) {
            ASSERT_GE(after[house], before[house]) << "house " << house << " after kill " << round;
        }
        before = after;
    }

    int status = 0;
    waitpid(start_playing(data.path(), kills), &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the game could not be played to its end";
}

TEST(Kills, NoFinishedStageIsLostAndTheGameAlwaysStarts) { kill_at_random_moments(12); }

TEST(Kills, DISABLED_TwoHundredKills) { kill_at_random_moments(200); }

}  // namespace
}  // namespace corvantis
