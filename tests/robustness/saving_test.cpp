/*
 * Checks that a finished stage reaches the disk when the game is closed during an advert, and when
 * the disk was full at the time of the save. Each test plays in an inner block, so the game is
 * destroyed before saved_progress opens a new one on the same folder.
 */
#include <sys/resource.h>

#include <csignal>

#include "harness/test_game.h"
#include "platform/adverts.h"
#include "playtest/child.h"
#include "support/folders.h"

namespace corvantis {
namespace {

// While this lives, no file can grow: writing fails as it does on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        // The hard limit stays as it was, because an ordinary process could not raise it again
        // afterwards.
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    // Ignoring the signal makes a write fail with an error instead of killing the process. As a
    // member initialiser this runs before the constructor body lowers the limit.
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

int saved_progress(const TempDir& data) {
    const TestGame game{in_data_dir(data.path())};
    return get_progress(wheat);
}

TEST(Saving, AStageIsNotLostWhenTheGameIsClosedUnderItsAdvert) {
    const TempDir data;
    int finished = 0;
    {
        TestGame game{in_data_dir(data.path()), with_config(compiled_dir() / "content/example/corvantis.json"),
                      at_stage(wheat, 3, rm_wash)};
        Child child{game, Style::eager, 1};
        ASSERT_TRUE(child.play_until([] { return adverts().interstitial_cross().has_value(); }));
        finished = global().cur_stage + 1;
    }
    EXPECT_EQ(saved_progress(data), finished);
}

TEST(Saving, AStageFinishedOnAFullDiskIsSavedOnceThereIsRoom) {
    const TempDir data;
    {
        TestGame game{in_data_dir(data.path()), at_stage(wheat, 3, rm_wash)};
        Child child{game, Style::eager, 1};
        {
            const FullDisk full;
            child.play_until([] { return room() == rm_puzzle; });
        }
        ASSERT_EQ(global().cur_stage, 4);
        // The disk has room again here, and playing on gives the game another chance to save.
        child.play_until([] { return room() == rm_gas; });
    }
    EXPECT_EQ(saved_progress(data), 4);
}

}  // namespace
}  // namespace corvantis
