/*
 * Plays long stretches of the game through the harness, first with sockets forbidden by the kernel
 * and then with the example catalogue's adverts. A seccomp filter cannot be taken off again, so
 * forbid_sockets() runs only inside death-test children, and the result of play comes back as an
 * exit code. The catalogue tests run in the test process itself and read the banner's state
 * through adverts().
 */
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>

#include <array>
#include <cstddef>
#include "harness/grown_up.h"
#include "platform/adverts.h"
#include "playtest/child.h"
#include "shell/kit/display/room_change.h"
#include "shell/kit/stages/houses.h"

namespace corvantis {

namespace {

// From here on the kernel kills the process if this thread, or one that it starts, asks for a socket.
void forbid_sockets() {
    // The jump offsets count rules to skip: on SYS_socket 0 are skipped and the kill follows, on
    // other numbers 1 is skipped and the call is allowed. A rule put in between shifts these
    // targets.
    std::array<sock_filter, 4> rules{{
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_socket, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    }};
    const sock_fprog program{rules.size(), rules.data()};
    // PR_SET_NO_NEW_PRIVS must come first, since the kernel refuses a filter from an unprivileged
    // process without it.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
        throw std::runtime_error("this kernel cannot forbid sockets");
    }
}

[[noreturn]] void play_without_sockets() {
    forbid_sockets();
    bool played = false;
    {
        // The block ends the game before std::_Exit, which runs no destructors.
        TestGame game{first_start, with_locale("de")};
        Child child{game, Style::eager, 1};
        child.house = citrus;
        played = child.play_until([] { return room() == rm_puzzle; }) && global().current_mod == "de";
        game.step(seconds(60));
    }
    std::_Exit(played ? 0 : 1);
}

TEST(ShippedSettingsDeathTest, FetchAVoiceAndAHouseWithoutOpeningAConnection) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Proves that the filter bites; without this the run below could pass with a filter that does
    // nothing.
    EXPECT_DEATH((forbid_sockets(), socket(AF_INET, SOCK_STREAM, 0)), "");
    EXPECT_EXIT(play_without_sockets(), testing::ExitedWithCode(0), "");
}

TEST(ExampleCatalogue, TheBannerStaysBetweenGamesButLeavesThePauseAndScenesThatNeedItsCorner) {
    const Site site = Site::of_example_catalogue();
    TestGame game{site.config(), at_stage(corn, 1, rm_gas), veteran};
    const auto on_display = [] { return adverts().banner_on_display(); };
    const auto move_on = [&](Room next) {
        room_goto_ext(next, Transition::fade, Sprites::clear);
        game.run_until_room(next);
    };
    game.run_until(on_display);

    game.pause();
    EXPECT_FALSE(on_display());
    // After this long a pause the banner is no longer loaded, so its return below needs a new
    // load.
    game.step(seconds(26));
    EXPECT_FALSE(adverts().banner_loaded());
    game.unpause();
    game.run_until(on_display, seconds(2));

    move_on(rm_load);
    EXPECT_TRUE(on_display());
    move_on(rm_action_lvl);
    game.step(seconds(2));
    EXPECT_FALSE(on_display());
}

TEST(ExampleCatalogue, AWholeHouseIsPlayedWithBannersAndInterstitials) {
    const Site site = Site::of_example_catalogue();
    TestGame game{on_platform(Platform::ios), site.config(), veteran};
    Child child{game, Style::eager, 1};

    ASSERT_TRUE(child.play_until([] { return adverts().banner_on_display(); }));
    game.tap(camera().top_left() + Vec2{100, 20});
    game.step();
    EXPECT_THAT(game.actions(), Contains("adv_click"));
    EXPECT_EQ(device().opened_links().size(), 1);

    ASSERT_TRUE(child.play_until([] { return house_complete(wheat); }, seconds(3000)));
    EXPECT_GE(setting().count("inter_cnt"), 3);
    EXPECT_THAT(game.actions(), Contains("adv_after").Times(setting().count("inter_cnt")));
}

}  // namespace

}  // namespace corvantis
